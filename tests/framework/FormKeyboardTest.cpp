/*
 * Sends key presses to a form built on TF_Single_Form5 and checks where the focus goes, what the
 * widgets hold and whether the form stays open. The fixture builds a new form for each test and
 * waits until its window is active. The keyboard tests then focus one widget, send the key to it
 * and read the result from the application or the widget itself.
 */
#include "framework/forms/TF_Single_Form5.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A dialog with two fields, a memo and a table of three columns that is not a data grid.
class DialogoTeclado : public TF_Single_Form5 {
public:
    DialogoTeclado() {
        auto* layout = new QVBoxLayout(ClientArea);
        primeiro = new QLineEdit(ClientArea);
        segundo = new QLineEdit(ClientArea);
        memo = new QPlainTextEdit(ClientArea);
        grade = new QTableView(ClientArea);
        modelo.setRowCount(2);
        modelo.setColumnCount(3);
        grade->setModel(&modelo);
        layout->addWidget(primeiro);
        layout->addWidget(memo);
        layout->addWidget(grade);
        layout->addWidget(segundo);
        // Qt's default tab order is the order of creation, which would put segundo right after
        // primeiro. These calls make the chain primeiro, memo, grade, segundo, the order the Enter
        // tests expect.
        setTabOrder(primeiro, memo);
        setTabOrder(memo, grade);
        setTabOrder(grade, segundo);
    }
    QLineEdit* primeiro;
    QLineEdit* segundo;
    QPlainTextEdit* memo;
    QTableView* grade;
    QStandardItemModel modelo;
};

class FormKeyboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.show();
        QApplication::setActiveWindow(&form);
        // Without an active window QApplication::focusWidget() would not follow setFocus(); the
        // fatal assertion skips the test body then.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    DialogoTeclado form;
};

TEST_F(FormKeyboardTest, EnterInTheLastFieldMovesToTheFirstControl) {
    form.segundo->setFocus();
    QTest::keyClick(form.segundo, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form.primeiro);
    // Return and the keypad's Enter are different key codes in Qt, so each is tried once.
    QTest::keyClick(form.primeiro, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(QApplication::focusWidget(), form.memo);
}

TEST_F(FormKeyboardTest, EnterInAMemoOfADialogBreaksTheLine) {
    form.memo->setFocus();
    QTest::keyClicks(form.memo, QStringLiteral("a"));
    QTest::keyClick(form.memo, Qt::Key_Return);
    QTest::keyClicks(form.memo, QStringLiteral("b"));
    EXPECT_EQ(form.memo->toPlainText(), QStringLiteral("a\nb"));
    EXPECT_EQ(QApplication::focusWidget(), form.memo);
}

// Only a data grid takes Enter for its columns; in any other table the focus moves on.
TEST_F(FormKeyboardTest, EnterInATableThatIsNotADataGridMovesTheFocusOn) {
    form.grade->setFocus();
    // The middle column leaves room to step to column 2, so an unchanged index shows that Enter
    // was not used inside the table.
    form.grade->setCurrentIndex(form.modelo.index(1, 1));
    QTest::keyClick(form.grade, Qt::Key_Return);
    EXPECT_EQ(form.grade->currentIndex(), form.modelo.index(1, 1));
    EXPECT_EQ(QApplication::focusWidget(), form.segundo);
}

TEST_F(FormKeyboardTest, EscapeClosesTheDialog) {
    form.primeiro->setFocus();
    QTest::keyClick(form.primeiro, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(FormKeyboardTest, ToolbarAndMenuCarryTheirCaptions) {
    EXPECT_EQ(form.B_Sair->text(), QStringLiteral("&Sair"));
    EXPECT_EQ(form.B_Sair->toolTip(), QStringLiteral("Fechar a tela"));
    EXPECT_EQ(form.Sair1->shortcut(), QKeySequence(Qt::Key_Escape));
}

} // namespace
