/*
 * Turns exceptions that leave an event handler into messages for the operator. guarded() passes
 * their text to reportUnhandledError(), which tries the installed handler and falls back to an
 * error box. Abort is dropped, since refuse() shows its warning before throwing it.
 */
#include "EventGuard.h"

#include "Dialogs.h"

namespace norva {
namespace {
UnhandledErrorHandler& currentHandler() {
    static UnhandledErrorHandler handler;
    return handler;
}
} // namespace

void refuse(const QString& text) {
    Dialogs::instance().warning(text);
    throw Abort();
}

QString messageOf(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

void setUnhandledErrorHandler(UnhandledErrorHandler handler) {
    currentHandler() = std::move(handler);
}

void reportUnhandledError(const QString& message) {
    if (currentHandler()) {
        try {
            currentHandler()(message);
            return;
        } catch (const std::exception& e) {
            // The handler itself failed (for example the connection is gone): still show the text.
            Dialogs::instance().error(message + QStringLiteral("\n\n") + messageOf(e));
            return;
        } catch (...) {
        }
    }
    // Also reached when the handler threw something not derived from std::exception.
    Dialogs::instance().error(message);
}

void guarded(const std::function<void()>& handler) {
    // Abort derives from std::exception, so its catch must come first or refusals would be
    // reported as errors.
    try {
        handler();
    } catch (const Abort&) {
    } catch (const std::exception& e) {
        reportUnhandledError(messageOf(e));
    } catch (...) {
        reportUnhandledError(QStringLiteral("Unknown error"));
    }
}

} // namespace norva
