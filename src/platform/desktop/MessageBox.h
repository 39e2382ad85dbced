#pragma once
#include <QString>
#include <QWidget>
#include <functional>

#include "platform/storage/Message.h"

namespace platform {

// The application's standard error box: caption "Glimmerpine", an error icon,
// and a full stop added when the text's last character sorts after ".".
void ShowErrorBox(const QString& text);
QString ErrorBoxText(const QString& text);

// A plain message box with the application's title.
void ShowMessage(const QString& text);

// The window the boxes belong to (see BelongTo): the application's main form.
void SetMessageBoxOwner(QWidget* owner);

// Replaces the boxes with a call, so unit tests see what would be shown without a modal loop.
using MessageBoxSink = std::function<void(const QString& text, bool isError)>;
void RedirectMessageBoxes(MessageBoxSink sink);

// The program is ending: every open box and dialog closes as if cancelled, so that the modal
// loops they run return (also before the application's own loop has started), and every later
// box goes to standard error instead of waiting for a click.
void EndModalLoops();

// The words of an error's message in the user's language, which the form gives; until it does,
// the message's English.
using MessageTranslator = QString (*)(const Message& message);
void SetMessageTranslator(MessageTranslator translate);

// Runs a handler; an exception that escapes it is reported in the error box
// and the program goes on.
void RunHandler(const std::function<void()>& handler);

// The same for a moment when there may be no screen left to show a box on (the session is
// ending): the error goes to standard error.
void RunHandlerWithoutScreen(const std::function<void()>& handler);
using HandlerRunner = void (*)(const std::function<void()>&);

}  // namespace platform
