#pragma once

class QWidget;

namespace norva {

// Shows a window modally and returns when it is closed or hidden, as a modal form of the host does.
void showModal(QWidget* window);

} // namespace norva
