/*
 * Wraps event delivery in a try block: an EkrException ends as an error message and a false
 * result, anything else in std::terminate, called while the exception is still current.
 */
#include "app/application.h"

#include "core/framework/krexceptions.h"
#include "core/framework/prompt.h"

#include <exception>

TKarvellApplication::TKarvellApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TKarvellApplication::notify(QObject* Receiver, QEvent* Event)
{
    try {
        return QApplication::notify(Receiver, Event);
    } catch (const EkrException& E) {
        Prompt().ShowMessage(E.Message(), TPromptKind::Error);
    } catch (...) {
        // Still inside the handler, so the report names the exception.
        std::terminate();
    }
    return false;
}
