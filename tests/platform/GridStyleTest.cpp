#include "platform/widgets/GridStyle.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

// The style's own drawing of every cell, for comparison.
class StyleDrawnDelegate : public norva::WindowsStandardDelegate {
public:
    using norva::WindowsStandardDelegate::WindowsStandardDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
    }
};

QImage drawn(QTableView& view) {
    view.viewport()->update();
    QApplication::processEvents();
    return view.grab().toImage();
}

} // namespace

// Cells drawn from their text laid out once look exactly as the style draws them: left and right
// aligned, selected, with the row colours or a colour of its own, and text too wide for its column (elided by
// the style).
TEST(GridStyleTest, ACellDrawnFromItsLaidOutTextLooksAsTheStyleDrawsIt) {
    QStandardItemModel model(4, 3);
    const char* texts[4][3] = {{"00010011", "PICANHA BOVINA RESFRIADA COM UM NOME MUITO LONGO", "18,200"},
                               {"00010012", "Açúcar ção", "1.019,900"},
                               {"", "x", "0,000"},
                               {"00010024", "CAMARA 2 - RUA A", "-3,5"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) {
            auto* item = new QStandardItem(QString::fromUtf8(texts[r][c]));
            if (c == 2)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (r == 3 && c == 0)
                item->setBackground(QColor(255, 200, 200));
            model.setItem(r, c, item);
        }
    QTableView view;
    view.setModel(&model);
    norva::WindowsStandard::apply(&view);
    view.setColumnWidth(1, 120);
    view.resize(420, 160);
    view.show();
    view.selectRow(1);
    const QImage rapido = drawn(view);
    view.setItemDelegate(new StyleDrawnDelegate(&view));
    const QImage estilo = drawn(view);
    ASSERT_EQ(rapido.size(), estilo.size());
    int diferentes = 0;
    for (int y = 0; y < rapido.height(); ++y)
        for (int x = 0; x < rapido.width(); ++x)
            diferentes += rapido.pixel(x, y) != estilo.pixel(x, y);
    EXPECT_EQ(diferentes, 0);
}
