// The date entry every screen uses: an operator types a date digit by digit, with or without its
// slashes, into an empty field, and an empty field's calendar opens at today.
#include "platform/widgets/FieldControls.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(DateEditTest, ADateTypedIntoAnEmptyFieldIsThatDate) {
    // In "01/1/2027" the slash has to end a month of one digit.
    const struct {
        const char* typed;
        QDate date;
    } cases[] = {
        {"10022027", QDate(2027, 2, 10)},  {"10/02/2027", QDate(2027, 2, 10)},
        {"31122026", QDate(2026, 12, 31)}, {"31/01/2030", QDate(2030, 1, 31)},
        {"01/1/2027", QDate(2027, 1, 1)},
    };
    // Each case has its own window and edit, so the field starts empty again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QWidget window;
        auto* edit = new norva::DBDateEdit(&window);
        window.show();
        window.activateWindow();
        // Key events and focus need an active window, not merely a visible one.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
        ASSERT_FALSE(edit->dateOrNull().isValid());
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        // Tab leaves the field and ends the entry; the text is then in full form, so "01/1/2027"
        // reads "01/01/2027".
        QTest::keyClick(edit, Qt::Key_Tab);
        EXPECT_EQ(edit->dateOrNull(), c.date);
        EXPECT_EQ(edit->text(), c.date.toString(QStringLiteral("dd/MM/yyyy")));
    }
}

TEST(DateEditTest, AFieldWithADateTakesTheTypedOneOverIt) {
    QWidget window;
    auto* edit = new norva::DBDateEdit(&window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    edit->setDateOrNull(QDate(2025, 5, 5));
    edit->setFocus();
    // Typing starts at the day, so the digits fill 10, 02 and 2027 in turn over 05/05/2025.
    edit->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClicks(edit, QStringLiteral("10022027"));
    // Read without leaving the field: the date holds as soon as its last digit is typed.
    EXPECT_EQ(edit->dateOrNull(), QDate(2027, 2, 10));
}

TEST(DateEditTest, AnEmptyFieldsCalendarOpensAtToday) {
    QWidget window;
    auto* edit = new norva::DBDateEdit(&window);
    edit->resize(150, 25);
    window.show();
    // The mouse needs the window on screen, not active.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // A click on the arrow, found as the edit finds it.
    QStyleOptionComboBox seta;
    seta.initFrom(edit);
    seta.editable = true;
    seta.subControls = QStyle::SC_All;
    // The arrow's place depends on the style, so it is asked for rather than assumed.
    const QRect area = edit->style()->subControlRect(QStyle::CC_ComboBox, &seta, QStyle::SC_ComboBoxArrow, edit);
    QTest::mouseClick(edit, Qt::LeftButton, {}, area.center());
    QCalendarWidget* calendar = edit->calendarWidget();
    ASSERT_TRUE(calendar->isVisible());
    EXPECT_EQ(calendar->yearShown(), QDate::currentDate().year());
    EXPECT_EQ(calendar->monthShown(), QDate::currentDate().month());
    EXPECT_FALSE(edit->dateOrNull().isValid()) << "opening the calendar chooses nothing";
    // The calendar sits in a popup window of its own, closed here so that it does not outlast the
    // test.
    calendar->window()->close();
}

} // namespace
