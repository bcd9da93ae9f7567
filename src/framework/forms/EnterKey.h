#pragma once

class QKeyEvent;
class QWidget;

// The Enter key as every screen treats it: in an ordinary field it is swallowed and the focus moves
// to the next control of the window's tab order (wrapping to the first); in a data grid the current
// column moves one to the right, wrapping from the last to the first; in a memo it inserts a line
// break when `memoTakesEnter`, otherwise it moves on like any field.
// Returns true when the key was consumed.
bool TrataTeclaEnter(QWidget* form, QKeyEvent* event, bool memoTakesEnter);
