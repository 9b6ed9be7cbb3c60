/*
 * Sends form fields over HTTPS and turns the outcome into a status, an error text and the decoded
 * reply. The address is checked before any network object exists; then the request is set up,
 * posted and waited for in a local event loop. Two flags set by the abort handlers tell afterwards
 * why a reply was cut off, which the network error alone can't. Each call builds its own access
 * manager, so no connection or setting passes from one post to the next.
 */
#include "core/framework/http/postform.h"

#include <QtCore/QEventLoop>
#include <QtCore/QStringDecoder>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkCookie>
#include <QtNetwork/QNetworkCookieJar>
#include <QtNetwork/QNetworkProxy>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <QtNetwork/QSslConfiguration>

namespace {

// A reply larger than this is not a form answer; the post is abandoned.
constexpr qint64 PostFormMaxReply = 16 * 1024 * 1024;

const QByteArray PostFormAccept = "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8";
const QByteArray PostFormUserAgent =
    "Mozilla/5.0 (compatible; MSIE 9.0; Windows NT 6.1; WOW64; Trident/5.0; MAAU)";

// Keeps no cookie and offers none.
class TPostFormNoCookies final : public QNetworkCookieJar
{
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    // Both overrides are needed: this one sends nothing, the next one drops what the server sets,
    // also between the hops of a redirect.
    QList<QNetworkCookie> cookiesForUrl(const QUrl&) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
};

// Takes the character set from the content type and falls back to UTF-8 when none is named or Qt
// has no decoder for it. For text/html; charset="utf-8"; x the cut at the semicolon and the
// removal of the quotes leave utf-8.
QString PostFormDecode(const QByteArray& Body, const QByteArray& ContentType)
{
    const qsizetype At = ContentType.toLower().indexOf("charset=");
    if (At >= 0) {
        QByteArray Charset = ContentType.mid(At + 8);
        const qsizetype End = Charset.indexOf(';');
        if (End >= 0)
            Charset.truncate(End);
        Charset = Charset.trimmed();
        if (Charset.startsWith('"') && Charset.endsWith('"') && Charset.size() >= 2)
            Charset = Charset.mid(1, Charset.size() - 2);
        QStringDecoder Decoder(Charset.constData());
        if (Decoder.isValid())
            return Decoder.decode(Body);
    }
    return QString::fromUtf8(Body);
}

} // namespace

QByteArray EncodeFormFields(const QStringList& Fields)
{
    QByteArray Body;
    for (const QString& Line : Fields) {
        // Only the first equals sign divides name from value; later ones belong to the value and
        // are encoded as %3D. A line without one is sent as a name with an empty value.
        const qsizetype Equals = Line.indexOf(QLatin1Char('='));
        const QString Name = Equals < 0 ? Line : Line.left(Equals);
        const QString Value = Equals < 0 ? QString() : Line.mid(Equals + 1);
        if (!Body.isEmpty())
            Body += '&';
        Body += QUrl::toPercentEncoding(Name) + '=' + QUrl::toPercentEncoding(Value);
    }
    return Body;
}

QString ExtractBodyText(const QString& Reply)
{
    QString Text = Reply;
    // The match is exact: a body tag with attributes or in capitals isn't found, and then the
    // whole reply is stripped of tags.
    const qsizetype Body = Text.indexOf(QLatin1String("<body>"));
    if (Body >= 0) {
        Text = Text.mid(Body + 6);
        const qsizetype End = Text.indexOf(QLatin1String("</body>"));
        if (End >= 0)
            Text.truncate(End);
    }
    // One pass: once a "<" has no ">" after it, no later one has either, so
    // the rest is kept as it is.
    QString Result;
    Result.reserve(Text.size());
    qsizetype I = 0;
    while (I < Text.size()) {
        const qsizetype Open = Text.indexOf(QLatin1Char('<'), I);
        const qsizetype Close = Open < 0 ? -1 : Text.indexOf(QLatin1Char('>'), Open + 1);
        if (Close < 0) {
            Result += QStringView(Text).mid(I);
            break;
        }
        Result += QStringView(Text).mid(I, Open - I);
        I = Close + 1;
    }
    return Result;
}

TPostFormReply PostFormRequest(const QString& Endpoint, const QStringList& Fields,
                               bool BodyTextOnly, const TPostFormSettings& Settings)
{
    TPostFormReply Result;
    const QUrl Url(Endpoint, QUrl::StrictMode);
    if (!Url.isValid() || Url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0
        || Url.host().isEmpty()) {
        Result.Status = TPostFormStatus::NotHttps;
        Result.Error = QStringLiteral("Only https addresses are used: ") + Endpoint;
        return Result;
    }

    QNetworkAccessManager Manager;
    // The manager takes ownership of the jar, so it isn't deleted here.
    Manager.setCookieJar(new TPostFormNoCookies(&Manager));
    Manager.setProxy(QNetworkProxy::NoProxy);
    // Redirects are followed, but one from https to http ends in an error.
    Manager.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);

    QNetworkRequest Request(Url);
    Request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    Request.setRawHeader("Accept", PostFormAccept);
    Request.setRawHeader("User-Agent", PostFormUserAgent);
    Request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    Request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // Qt restarts this time-out whenever data moves, so a slow trickle could outlast it; the
    // Deadline timer below limits the post as a whole.
    Request.setTransferTimeout(Settings.TimeoutMs);
    QSslConfiguration Ssl = QSslConfiguration::defaultConfiguration();
    Ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    Ssl.setProtocol(QSsl::SecureProtocols);
    // Adds to the system's certificates and doesn't replace them.
    if (!Settings.ExtraCaCertificates.isEmpty())
        Ssl.addCaCertificates(Settings.ExtraCaCertificates);
    Request.setSslConfiguration(Ssl);

    QNetworkReply* Reply = Manager.post(Request, EncodeFormFields(Fields));
    bool TimedOut = false;
    bool TooLarge = false;
    QEventLoop Loop;
    QTimer Deadline;
    Deadline.setSingleShot(true);
    QObject::connect(&Deadline, &QTimer::timeout, Reply, [&] {
        TimedOut = true;
        // Aborting makes the reply emit finished, which ends the wait below.
        Reply->abort();
    });
    QObject::connect(Reply, &QNetworkReply::downloadProgress, Reply, [&](qint64 Received, qint64) {
        if (Received > PostFormMaxReply) {
            TooLarge = true;
            Reply->abort();
        }
    });
    QObject::connect(Reply, &QNetworkReply::finished, &Loop, &QEventLoop::quit);
    Deadline.start(Settings.TimeoutMs);
    // A reply that has already finished won't emit the signal again, and the loop would then never
    // quit.
    if (!Reply->isFinished())
        Loop.exec(QEventLoop::ExcludeUserInputEvents);
    Deadline.stop();

    // Without an answer the attribute is an invalid value, which converts to 0.
    Result.HttpStatus = Reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError Error = Reply->error();
    // Has to come before the time-out test, because this abort also reports
    // OperationCanceledError.
    if (TooLarge) {
        Result.Status = TPostFormStatus::ConnectionFailed;
        Result.Error = QStringLiteral("The reply is too large");
    } else if (TimedOut || Error == QNetworkReply::TimeoutError
               || Error == QNetworkReply::OperationCanceledError) {
        // Nothing else cancels the reply: the time-out ran out.
        Result.Status = TPostFormStatus::TimedOut;
        Result.Error = QStringLiteral("No reply within %1 ms").arg(Settings.TimeoutMs);
    } else if (Error != QNetworkReply::NoError || Result.HttpStatus < 200 || Result.HttpStatus > 299) {
        // A status of 300 or more is the server's own answer. Anything lower here means a failure
        // of the connection, be it 0 for no answer or 200 with a transfer that broke off.
        Result.Status = Result.HttpStatus >= 300 ? TPostFormStatus::HttpError
                                                 : TPostFormStatus::ConnectionFailed;
        Result.Error = Reply->errorString();
    } else {
        Result.Status = TPostFormStatus::Ok;
        const QString Text =
            PostFormDecode(Reply->readAll(), Reply->header(QNetworkRequest::ContentTypeHeader)
                                                 .toString()
                                                 .toLatin1());
        Result.Text = BodyTextOnly ? ExtractBodyText(Text) : Text;
    }
    // The caller owns a reply, and it must go while Manager, its parent, still exists.
    delete Reply;
    return Result;
}

QString PostForm(const QString& Endpoint, const QStringList& Fields, bool BodyTextOnly,
                 const TPostFormSettings& Settings)
{
    const TPostFormReply Reply = PostFormRequest(Endpoint, Fields, BodyTextOnly, Settings);
    // The status and error text are dropped, so a caller that needs the reason uses
    // PostFormRequest.
    return Reply.Ok() ? Reply.Text : QString::fromLatin1(PostFormConnectionError);
}
