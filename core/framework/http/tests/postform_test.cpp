/*
 * Checks the text helpers on fixed strings and the post itself against a real HTTPS server on
 * loopback. The server lives in the test's own thread and answers from the event loop that
 * PostFormRequest runs while it waits, so no second thread is needed. The fixture makes one
 * certificate for the whole suite and a new server for each test; tests change the server's public
 * fields before posting and read the recorded requests afterwards. Where no certificate can be
 * made, the server tests are skipped.
 */
#include "core/framework/http/postform.h"
#include "tests/support/utf8.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QSslKey>
#include <QtNetwork/QSslServer>
#include <QtNetwork/QSslSocket>
#include <QtNetwork/QTcpServer>
#include <gtest/gtest.h>

#include <memory>

namespace {

using kr::test::Q;

TEST(PostFormText, BodyTextOnly)
{
    struct Case { const char* Reply; const char* Expected; };
    // The less plain cases: the first "</body>" ends the text; a lone "<" swallows everything up
    // to the next ">", so "< y <b>" goes as one tag; and in "<<a>>b" the tag is "<<a>", which
    // leaves ">b".
    const Case Cases[] = {
        {"<html><head><title>T</title></head><body><p>Thanks <b>you</b></p></body></html>",
         "Thanks you"},
        {"no body <i>here</i> at all", "no body here at all"},
        {"<body>open to the end <br>", "open to the end "},
        {"<body>a</body>b</body>", "a"},
        {"a < b without a close", "a < b without a close"},
        {"<i>x</i> < y <b>z", "x z"},
        {"<<a>>b", ">b"},
        {"", ""},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(ExtractBodyText(Q(C.Reply)), Q(C.Expected)) << C.Reply;
}

TEST(PostFormText, LongRepliesTakeOnePass)
{
    // Sixteen megabytes of "<" with no ">", and as many short tags.
    const QString Open(16 << 20, u'<');
    QString Tags;
    for (int i = 0; i < (16 << 20) / 8; ++i)
        Tags += QStringLiteral("<b>x</b>");
    // (Their times are measured by the text benchmark.)
    EXPECT_EQ(ExtractBodyText(Open).size(), Open.size());
    // Each tagged piece is 8 characters long and leaves one, the x.
    EXPECT_EQ(ExtractBodyText(Tags).size(), Tags.size() / 8);
}

TEST(PostFormText, FieldsAreFormEncoded)
{
    // Covers a space and an ampersand in a value, a second equals sign, a line break, a name
    // without a value, and characters of two and three UTF-8 bytes.
    EXPECT_EQ(EncodeFormFields({Q("name=Ann & Bob"), Q("msg=a=b\r\nc"), Q("flag"), Q("£=€")}),
              QByteArray("name=Ann%20%26%20Bob&msg=a%3Db%0D%0Ac&flag=&%C2%A3=%E2%82%AC"));
}

// A small HTTPS server on loopback with a certificate made for the test.
class TLocalServer
{
public:
    enum class TMode { Reply, Silent };
    TMode Mode = TMode::Reply;
    int StatusCode = 200;
    QByteArray Body = "<html><body>Thank <b>you</b></body></html>";
    QByteArray ExtraHeaders;
    // Holds each complete request, headers and body, in order of arrival.
    QList<QByteArray> Requests;

    bool Start(const QSslConfiguration& Configuration)
    {
        FServer.setSslConfiguration(Configuration);
        // QSslServer queues a connection only after its TLS handshake, so this signal is the one
        // to wait for. The loop empties the queue in case several are ready.
        QObject::connect(&FServer, &QTcpServer::pendingConnectionAvailable, &FServer, [this] {
            while (FServer.hasPendingConnections())
                Accept(FServer.nextPendingConnection());
        });
        // Port 0 lets the system choose a free port, so Url and Port are of use only after Start.
        return FServer.listen(QHostAddress::LocalHost, 0);
    }
    QString Url() const { return QStringLiteral("https://127.0.0.1:%1/form").arg(FServer.serverPort()); }
    quint16 Port() const { return FServer.serverPort(); }

private:
    void Accept(QTcpSocket* Socket)
    {
        QObject::connect(Socket, &QTcpSocket::readyRead, Socket, [this, Socket] {
            // A request may arrive in several pieces. They are gathered per socket, and the
            // handler returns until the blank line and then the whole body are there.
            QByteArray& Buffer = FBuffers[Socket];
            Buffer += Socket->readAll();
            const qsizetype HeaderEnd = Buffer.indexOf("\r\n\r\n");
            if (HeaderEnd < 0)
                return;
            qsizetype Length = 0;
            // Splitting at the line feed leaves a carriage return on each line, which trimmed
            // removes; 15 is the length of "content-length:".
            for (const QByteArray& Line : Buffer.left(HeaderEnd).split('\n'))
                if (Line.toLower().startsWith("content-length:"))
                    Length = Line.mid(15).trimmed().toLongLong();
            // The 4 is the blank line's own "\r\n\r\n": with the headers ending at 200 and a body
            // of 3 bytes, 207 bytes are needed.
            if (Buffer.size() < HeaderEnd + 4 + Length)
                return;
            Requests << Buffer;
            // The request is recorded first, and the connection stays open without an answer, so
            // that the client has to give up by itself.
            if (Mode == TMode::Silent)
                return;
            // ExtraHeaders stands just before the blank line, so each header put there has to
            // bring its own "\r\n".
            Socket->write("HTTP/1.1 " + QByteArray::number(StatusCode) + " Status\r\n"
                          "Content-Type: text/html; charset=utf-8\r\n"
                          "Content-Length: " + QByteArray::number(Body.size()) + "\r\n"
                          "Connection: close\r\n" + ExtraHeaders + "\r\n" + Body);
            // Closes only after the bytes written above have gone out.
            Socket->disconnectFromHost();
        });
    }

    QSslServer FServer;
    QHash<QTcpSocket*, QByteArray> FBuffers;
};

// Shares the certificate and key among the tests, as making them starts an outside program. Null
// pointers mark a failed setup.
class PostFormServer : public ::testing::Test
{
protected:
    static inline std::unique_ptr<QTemporaryDir> Dir;
    static inline std::unique_ptr<QSslCertificate> Certificate;
    static inline std::unique_ptr<QSslKey> Key;

    static void SetUpTestSuite()
    {
        if (!QSslSocket::supportsSsl() || QStandardPaths::findExecutable(Q("openssl")).isEmpty())
            return;
        Dir = std::make_unique<QTemporaryDir>();
        QProcess OpenSSL;
        OpenSSL.setWorkingDirectory(Dir->path());
        // Makes a self-signed certificate with an unencrypted key. The alternative name has to be
        // the IP address used in Url, or the client's host check would refuse it even when the
        // certificate is trusted.
        OpenSSL.start(Q("openssl"),
                      {Q("req"), Q("-x509"), Q("-newkey"), Q("ec"), Q("-pkeyopt"),
                       Q("ec_paramgen_curve:prime256v1"), Q("-nodes"), Q("-keyout"), Q("key.pem"),
                       Q("-out"), Q("cert.pem"), Q("-days"), Q("2"), Q("-subj"), Q("/CN=127.0.0.1"),
                       Q("-addext"), Q("subjectAltName=IP:127.0.0.1")});
        // Each early return leaves Certificate and Key null, which SetUp turns into a skip instead
        // of a failure.
        if (!OpenSSL.waitForFinished(30000) || OpenSSL.exitCode() != 0)
            return;
        const QList<QSslCertificate> Certificates = QSslCertificate::fromPath(Dir->filePath(Q("cert.pem")));
        QFile KeyFile(Dir->filePath(Q("key.pem")));
        if (Certificates.isEmpty() || !KeyFile.open(QIODevice::ReadOnly))
            return;
        Certificate = std::make_unique<QSslCertificate>(Certificates.first());
        Key = std::make_unique<QSslKey>(KeyFile.readAll(), QSsl::Ec);
    }
    static void TearDownTestSuite()
    {
        Certificate.reset();
        Key.reset();
        // Deleting the directory object also removes the key and certificate files.
        Dir.reset();
    }

    TLocalServer Server;
    TPostFormSettings Trusted;

    void SetUp() override
    {
        if (!Certificate || !Key || Certificate->isNull() || Key->isNull())
            GTEST_SKIP() << "no TLS support or no openssl to make a certificate";
        QSslConfiguration Configuration = QSslConfiguration::defaultConfiguration();
        Configuration.setLocalCertificate(*Certificate);
        Configuration.setPrivateKey(*Key);
        // The server asks the client for no certificate; the client's check of the server is not
        // affected.
        Configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        ASSERT_TRUE(Server.Start(Configuration));
        // The self-signed certificate is its own authority, so adding it here is what lets these
        // posts succeed.
        Trusted.ExtraCaCertificates = {*Certificate};
        Trusted.TimeoutMs = 20000;
    }
};

TEST_F(PostFormServer, SuccessReturnsTheReply)
{
    const QStringList Fields = {Q("name=Ann & Bob"), Q("message=Hello")};
    const TPostFormReply Reply = PostFormRequest(Server.Url(), Fields, false, Trusted);
    ASSERT_EQ(Reply.Status, TPostFormStatus::Ok) << Reply.Error.toStdString();
    EXPECT_EQ(Reply.HttpStatus, 200);
    EXPECT_EQ(Reply.Text, Q("<html><body>Thank <b>you</b></body></html>"));

    // An assertion and not an expectation, because first() needs a non-empty list.
    ASSERT_EQ(Server.Requests.size(), 1);
    const QByteArray Request = Server.Requests.first();
    EXPECT_TRUE(Request.startsWith("POST /form HTTP/1.1\r\n"));
    EXPECT_TRUE(Request.endsWith("\r\n\r\nname=Ann%20%26%20Bob&message=Hello"));
    EXPECT_TRUE(Request.contains("Content-Type: application/x-www-form-urlencoded\r\n"));
    EXPECT_TRUE(Request.contains("User-Agent: Mozilla/5.0 (compatible; MSIE 9.0;"));

    // Posts again to the same server, this time through the plain form and with the tags removed.
    EXPECT_EQ(PostForm(Server.Url(), Fields, true, Trusted), Q("Thank you"));
}

TEST_F(PostFormServer, NoCookiesAreKept)
{
    // The first answer sets a cookie; the second request would carry it if it had been kept.
    Server.ExtraHeaders = "Set-Cookie: session=secret; Path=/\r\n";
    ASSERT_TRUE(PostFormRequest(Server.Url(), {Q("a=1")}, false, Trusted).Ok());
    ASSERT_TRUE(PostFormRequest(Server.Url(), {Q("a=2")}, false, Trusted).Ok());
    ASSERT_EQ(Server.Requests.size(), 2);
    EXPECT_FALSE(Server.Requests.at(1).toLower().contains("cookie"));
}

TEST_F(PostFormServer, ErrorStatusIsAFailure)
{
    Server.StatusCode = 500;
    Server.Body = "<body>broken</body>";
    const TPostFormReply Reply = PostFormRequest(Server.Url(), {Q("a=1")}, true, Trusted);
    EXPECT_EQ(Reply.Status, TPostFormStatus::HttpError);
    EXPECT_EQ(Reply.HttpStatus, 500);
    // The server did send a body, but a failed post doesn't pass it on.
    EXPECT_TRUE(Reply.Text.isEmpty());
    EXPECT_EQ(PostForm(Server.Url(), {Q("a=1")}, true, Trusted), Q("--connection error--"));
}

TEST_F(PostFormServer, RedirectToPlainHttpIsNotFollowed)
{
    Server.StatusCode = 302;
    // Points at the same port over plain http. The post must fail at the redirect, with just the
    // first request recorded.
    Server.ExtraHeaders = "Location: http://127.0.0.1:" + QByteArray::number(Server.Port()) + "/x\r\n";
    const TPostFormReply Reply = PostFormRequest(Server.Url(), {Q("a=1")}, false, Trusted);
    EXPECT_FALSE(Reply.Ok());
    EXPECT_EQ(Server.Requests.size(), 1);
}

TEST_F(PostFormServer, CertificateIsChecked)
{
    // Leaves out the test certificate. The handshake then fails before the form is sent, so the
    // server records no request.
    TPostFormSettings Untrusted;
    Untrusted.TimeoutMs = 20000;
    const TPostFormReply Reply = PostFormRequest(Server.Url(), {Q("a=1")}, false, Untrusted);
    EXPECT_EQ(Reply.Status, TPostFormStatus::ConnectionFailed);
    EXPECT_TRUE(Server.Requests.isEmpty());
    EXPECT_EQ(PostForm(Server.Url(), {Q("a=1")}, false, Untrusted), Q("--connection error--"));
}

TEST_F(PostFormServer, SilentServerTimesOut)
{
    Server.Mode = TLocalServer::TMode::Silent;
    TPostFormSettings Short = Trusted;
    // Short enough to keep the test quick; the two posts wait about a second together.
    Short.TimeoutMs = 500;
    const TPostFormReply Reply = PostFormRequest(Server.Url(), {Q("a=1")}, false, Short);
    EXPECT_EQ(Reply.Status, TPostFormStatus::TimedOut);
    EXPECT_EQ(PostForm(Server.Url(), {Q("a=1")}, false, Short), Q("--connection error--"));
}

// Stands outside the fixture, so it also runs where there is no TLS support or openssl.
TEST(PostFormPlainHttp, IsRefusedWithoutConnecting)
{
    // A real listener, so that an attempt to connect would be noticed.
    QTcpServer Plain;
    ASSERT_TRUE(Plain.listen(QHostAddress::LocalHost, 0));
    const QString Url = QStringLiteral("http://127.0.0.1:%1/form").arg(Plain.serverPort());
    const TPostFormReply Reply = PostFormRequest(Url, {Q("a=1")}, false);
    EXPECT_EQ(Reply.Status, TPostFormStatus::NotHttps);
    EXPECT_EQ(PostForm(Url, {Q("a=1")}, false), Q("--connection error--"));
    // Text that is no address and an address of another scheme give the same status as plain http.
    EXPECT_EQ(PostFormRequest(Q("not a url"), {}, false).Status, TPostFormStatus::NotHttps);
    EXPECT_EQ(PostFormRequest(Q("ftp://127.0.0.1/"), {}, false).Status, TPostFormStatus::NotHttps);
    QCoreApplication::processEvents();
    // Waits up to 100 ms for a late connection; false means that none came.
    EXPECT_FALSE(Plain.waitForNewConnection(100));
}

} // namespace
