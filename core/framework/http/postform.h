// Sending a set of form fields to a web endpoint by an HTTP POST and reading
// the server's reply as text (the support message is sent this way).
//
// Only HTTPS is used, with the server's certificate checked; the call has a
// time-out and keeps no cookies. The caller learns from a status whether the
// post went through; the plain form gives "--connection error--" as the
// text of any failure.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtNetwork/QSslCertificate>

enum class TPostFormStatus {
    Ok,               // the server answered with a success status
    NotHttps,         // the endpoint is not an https address; nothing was sent
    ConnectionFailed, // no connection, a refused certificate or another network failure
    HttpError,        // the server answered with an error status
    TimedOut,         // no complete reply within the time-out
};

struct TPostFormSettings
{
    // The whole post must be done within this time.
    int TimeoutMs = 30000;
    // Certificates trusted besides the system's (a test's own server).
    QList<QSslCertificate> ExtraCaCertificates;
};

struct TPostFormReply
{
    TPostFormStatus Status = TPostFormStatus::ConnectionFailed;
    int HttpStatus = 0;  // the server's status code, 0 when there was none
    QString Error;       // what went wrong, for the log
    QString Text;        // the reply (its body text only when asked); empty on failure

    bool Ok() const { return Status == TPostFormStatus::Ok; }
};

// The text shown in place of the reply when the post fails.
inline constexpr char PostFormConnectionError[] = "--connection error--";

// Posts Fields (lines of name=value, form-encoded) to Endpoint, which the
// caller takes from its settings. With BodyTextOnly the reply is cut to the
// text of its body with every tag removed. The call waits for the reply;
// events keep being processed meanwhile, user input is held back.
TPostFormReply PostFormRequest(const QString& Endpoint, const QStringList& Fields,
                               bool BodyTextOnly, const TPostFormSettings& Settings = {});

// PostFormRequest's text, or "--connection error--" when it failed.
QString PostForm(const QString& Endpoint, const QStringList& Fields, bool BodyTextOnly,
                 const TPostFormSettings& Settings = {});

// The text after "<body>" and before "</body>" (the whole reply when it has
// no "<body>"), with everything from each "<" to the next ">" removed.
QString ExtractBodyText(const QString& Reply);

// Fields as an application/x-www-form-urlencoded body.
QByteArray EncodeFormFields(const QStringList& Fields);
