#include "platform/widgets/DBGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QStandardItemModel>
#include <gtest/gtest.h>

// The columns' titles have one look whatever row is selected: the grid's style gives them one font,
// with no bold titles for the selected row.
TEST(DBGridTest, TheColumnTitlesLookTheSameWhateverRowIsSelected) {
    QStandardItemModel model(3, 2);
    model.setHorizontalHeaderLabels({QStringLiteral("Caixa"), QStringLiteral("Peso")});
    norva::DBGrid grid;
    grid.view()->setModel(&model);
    grid.resize(300, 150);
    grid.show();
    const auto titles = [&] {
        QApplication::processEvents();
        return grid.view()->horizontalHeader()->grab().toImage();
    };
    const QImage noneSelected = titles();
    grid.view()->selectRow(0);
    EXPECT_EQ(titles(), noneSelected);
    grid.view()->selectRow(2);
    EXPECT_EQ(titles(), noneSelected);
}
