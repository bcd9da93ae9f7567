#include "platform/widgets/CachedScrollBar.h"

#include <QApplication>
#include <QImage>
#include <QProxyStyle>
#include <QStyleOptionComplex>
#include <gtest/gtest.h>

namespace {

struct Range {
    int minimum, maximum, pageStep, value;
};

void set(QScrollBar& bar, const Range& range) {
    bar.setRange(range.minimum, range.maximum);
    bar.setPageStep(range.pageStep);
    bar.setValue(range.value);
}

// Shows a bar away from the mouse, which would light its parts up.
void showAwayFromTheMouse(QScrollBar& bar, const QSize& size) {
    bar.setGeometry(QRect(QPoint(400, 400), size));
    bar.show();
    QApplication::processEvents();
    ASSERT_FALSE(bar.underMouse());
}

QImage shown(QScrollBar& bar) {
    bar.update();
    QApplication::processEvents();
    return bar.grab().toImage();
}

// The style as it is, counting the scroll bars it draws.
class CountingStyle : public QProxyStyle {
public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        scrollBarsDrawn += control == CC_ScrollBar;

        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
    mutable int scrollBarsDrawn = 0;
};

} // namespace

// A scroll bar copied from its last drawing looks as the style draws it, whatever it was showing
// before: each range is shown in turn on the same bars, a grid's list growing under a slider at its
// top among them.
TEST(CachedScrollBarTest, ABarCopiedFromItsLastDrawingLooksAsTheStyleDrawsIt) {
    const Range ranges[] = {
        {0, 100, 10, 0}, {0, 100, 10, 50}, {0, 100, 10, 100}, {0, 0, 10, 0},   {0, 5, 13, 0},
        {0, 987, 13, 0}, {0, 988, 13, 0},  {0, 988, 13, 1},   {0, 100, 10, 0},
    };
    for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        norva::CachedScrollBar cached(orientation);
        QScrollBar plain(orientation);
        plain.setAutoFillBackground(true);
        const QSize size = orientation == Qt::Horizontal ? QSize(300, 16) : QSize(16, 240);
        for (QScrollBar* bar : {static_cast<QScrollBar*>(&cached), &plain})
            showAwayFromTheMouse(*bar, size);
        for (const bool enabled : {true, false})
            for (const Range& range : ranges) {
                SCOPED_TRACE(testing::Message()
                             << (orientation == Qt::Horizontal ? "horizontal " : "vertical ")
                             << (enabled ? "" : "disabled ") << range.minimum << ".." << range.maximum
                             << " page " << range.pageStep << " at " << range.value);
                for (QScrollBar* bar : {static_cast<QScrollBar*>(&cached), &plain}) {
                    bar->setEnabled(enabled);
                    set(*bar, range);
                }
                EXPECT_EQ(shown(cached), shown(plain));
            }
    }
}

// Repainted with its look unchanged, the bar is copied; the style draws it again when its slider moves.
TEST(CachedScrollBarTest, TheStyleDrawsTheBarOnceForEachLook) {
    CountingStyle style;
    norva::CachedScrollBar bar(Qt::Vertical);
    bar.setStyle(&style);
    showAwayFromTheMouse(bar, QSize(16, 240));
    set(bar, {0, 1000, 13, 0});
    shown(bar);
    const int drawn = style.scrollBarsDrawn;
    shown(bar);
    set(bar, {0, 1001, 13, 0}); // a row more under a slider already at its smallest
    shown(bar);
    EXPECT_EQ(style.scrollBarsDrawn, drawn);
    bar.setValue(500);
    shown(bar);
    EXPECT_EQ(style.scrollBarsDrawn, drawn + 1);
}
