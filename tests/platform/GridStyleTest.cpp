#include "platform/widgets/GridStyle.h"

#include "platform/widgets/DBGrid.h"

#include <QApplication>
#include <QHeaderView>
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

void expectSameImage(const QImage& rapido, const QImage& estilo) {
    ASSERT_EQ(rapido.size(), estilo.size());
    int diferentes = 0;
    for (int y = 0; y < rapido.height(); ++y)
        for (int x = 0; x < rapido.width(); ++x)
            diferentes += rapido.pixel(x, y) != estilo.pixel(x, y);
    EXPECT_EQ(diferentes, 0);
}

} // namespace

// Cells drawn once and copied from then on look exactly as the style draws them: left and right
// aligned, selected, with the row colours or a colour of their own, and text too wide for its column
// (elided by the style). They still do once the grid has changed under them: a row added at the top,
// which swaps every row's colour, another row selected, a text changed.
TEST(GridStyleTest, ACellCopiedFromItsFirstDrawingLooksAsTheStyleDrawsIt) {
    QStandardItemModel model;
    const char* texts[4][3] = {{"00010011", "PICANHA BOVINA RESFRIADA COM UM NOME MUITO LONGO", "18,200"},
                               {"00010012", "Açúcar ção", "1.019,900"},
                               {"", "x", "0,000"},
                               {"00010024", "CAMARA 2 - RUA A", "-3,5"}};
    const auto row = [](const char* const(&textos)[3]) {
        QList<QStandardItem*> items;
        for (int c = 0; c < 3; ++c) {
            auto* item = new QStandardItem(QString::fromUtf8(textos[c]));
            if (c == 2)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            items << item;
        }
        return items;
    };
    for (int r = 0; r < 4; ++r)
        model.appendRow(row(texts[r]));
    model.item(3, 0)->setBackground(QColor(255, 200, 200));
    QTableView view;
    view.setModel(&model);
    norva::WindowsStandard::apply(&view);
    auto* rapido = view.itemDelegate();
    auto* estilo = new StyleDrawnDelegate(&view);
    view.setColumnWidth(1, 120);
    view.resize(420, 160);
    view.show();
    const auto compare = [&] {
        view.doItemsLayout(); // its scroll bars as the rows now need
        view.setItemDelegate(rapido);
        const QImage copiado = drawn(view);
        view.setItemDelegate(estilo);
        expectSameImage(copiado, drawn(view));
    };
    view.selectRow(1);
    compare();
    {
        SCOPED_TRACE("drawn again");
        compare();
    }
    {
        SCOPED_TRACE("a row added at the top");
        const char* novo[3] = {"00010025", "x", "18,200"};
        model.insertRow(0, row(novo));
        compare();
    }
    {
        SCOPED_TRACE("another row selected");
        view.selectRow(3);
        compare();
    }
    {
        SCOPED_TRACE("a text changed");
        model.item(2, 2)->setText(QStringLiteral("2,500"));
        compare();
    }
}

// The columns' titles have one look whatever row is selected, on the platform's grid and on any view
// given the style: one font, with no bold titles for the selected row.
TEST(GridStyleTest, TheColumnTitlesLookTheSameWhateverRowIsSelected) {
    QStandardItemModel model(3, 2);
    model.setHorizontalHeaderLabels({QStringLiteral("Caixa"), QStringLiteral("Peso")});
    norva::DBGrid grid;
    QTableView styled;
    norva::WindowsStandard::apply(&styled);
    for (QTableView* view : {grid.view(), &styled}) {
        SCOPED_TRACE(view == &styled ? "a styled view" : "the platform's grid");
        view->setModel(&model);
        view->window()->resize(300, 150);
        view->window()->show();
        const auto titles = [&] {
            QApplication::processEvents();
            return view->horizontalHeader()->grab().toImage();
        };
        const QImage noneSelected = titles();
        view->selectRow(0);
        EXPECT_EQ(titles(), noneSelected);
        view->selectRow(2);
        EXPECT_EQ(titles(), noneSelected);
    }
}

// The rows' numbers copied from their first drawing look as Qt draws them, the selected row's in
// bold, also after a row added at the top and after the selection moved.
TEST(GridStyleTest, RowNumbersCopiedFromTheirFirstDrawingLookAsQtDrawsThem) {
    QStandardItemModel model(3, 2);
    norva::DBGrid grid;
    QTableView plain;
    norva::WindowsStandard::apply(&plain);
    plain.verticalHeader()->setDefaultSectionSize(grid.view()->verticalHeader()->defaultSectionSize());
    for (QTableView* view : {grid.view(), &plain}) {
        view->setModel(&model);
        view->window()->resize(300, 150);
        view->window()->show();
    }
    const auto compare = [&] {
        QApplication::processEvents();
        QHeaderView* copied = grid.view()->verticalHeader();
        QHeaderView* drawn = plain.verticalHeader();
        ASSERT_EQ(copied->geometry(), drawn->geometry());
        expectSameImage(copied->grab().toImage(), drawn->grab().toImage());
    };
    const auto select = [&](int row) {
        for (QTableView* view : {grid.view(), &plain})
            view->selectRow(row);
    };
    select(0);
    compare();
    {
        SCOPED_TRACE("drawn again");
        compare();
    }
    {
        SCOPED_TRACE("a row added at the top");
        model.insertRow(0);
        select(0);
        compare();
    }
    {
        SCOPED_TRACE("another row selected");
        select(2);
        compare();
    }
}
