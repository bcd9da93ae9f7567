#pragma once

#include <QObject>
#include <QString>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace norva {

// Ends the current event silently: the refusal was already shown to the operator.
class Abort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

// Shows `text` as a warning through the Dialogs service and ends the event.
[[noreturn]] void refuse(const QString& text);

// Runs an event handler so that no exception crosses the Qt event loop: `Abort` ends it
// silently, any other error goes to the unhandled-error handler.
void guarded(const std::function<void()>& handler);

// Connects `signal` of `sender` to `handler`, run through guarded(): the one way a screen connects a
// handler to a widget, timer, socket or port, so that none can forget the guard. The handler is a
// function or a member function of `receiver`, and takes the signal's arguments or none.
template <typename Sender, typename Signal, typename Receiver, typename Handler>
QMetaObject::Connection connectGuarded(const Sender* sender, Signal signal, Receiver* receiver,
                                       Handler handler) {
    return QObject::connect(
        sender, signal, receiver, [receiver, handler = std::move(handler)](auto&&... args) {
            guarded([&] {
                if constexpr (std::is_member_function_pointer_v<Handler>) {
                    if constexpr (std::is_invocable_v<Handler&, Receiver*, decltype(args)...>)
                        std::invoke(handler, receiver, std::forward<decltype(args)>(args)...);
                    else
                        std::invoke(handler, receiver);
                } else if constexpr (std::is_invocable_v<Handler&, decltype(args)...>) {
                    handler(std::forward<decltype(args)>(args)...);
                } else {
                    handler();
                }
            });
        });
}

// Handler of errors that no step handled; before one is installed they are shown in an error box.
using UnhandledErrorHandler = std::function<void(const QString& message)>;
void setUnhandledErrorHandler(UnhandledErrorHandler handler);
void reportUnhandledError(const QString& message);

// Text of any exception, for the error form.
QString messageOf(const std::exception& e);

} // namespace norva
