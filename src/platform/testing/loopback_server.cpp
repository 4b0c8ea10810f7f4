#include "platform/testing/loopback_server.h"

#include "base/failure.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSslKey>
#include <QSslServer>

namespace {

QSslConfiguration selfSigned() {
    QProcess openssl;
    // Key and certificate both arrive as PEM on standard output, so the same bytes serve for both
    // below. -nodes leaves the key without a passphrase, and subjectAltName lets a client match
    // the certificate to the IP address.
    openssl.start("openssl",
                  QProcess::splitCommand(u"req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout - "
                                         u"-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1"));
    if (!openssl.waitForFinished() || openssl.exitCode() != 0) fail("openssl made no certificate");
    const QByteArray pem = openssl.readAllStandardOutput();
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(pem));
    configuration.setPrivateKey(QSslKey(pem, QSsl::Ec));
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    if (configuration.localCertificate().isNull() || configuration.privateKey().isNull())
        fail("the certificate cannot be read");
    return configuration;
}

/// The request in these bytes, once all of it has come.
std::optional<LoopbackServer::Request> parsed(const QByteArray& bytes) {
    static const QRegularExpression head(
        R"(^POST (\S+) .*?Content-Length: (\d+).*?\r\n\r\n)",
        QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
    // Latin-1 makes one character of each byte, so capturedEnd() is also an offset into bytes.
    // With a Content-Length of 7 and six bytes of body so far, the result is nullopt and the
    // caller waits for more.
    const QRegularExpressionMatch match = head.match(QString::fromLatin1(bytes));
    const QByteArray body = bytes.mid(match.capturedEnd());
    if (!match.hasMatch() || body.size() < match.captured(2).toInt()) return std::nullopt;
    LoopbackServer::Request request{match.captured(1).toStdString()};
    const auto decoded = [](QByteArray text) {
        // Plus signs become spaces before the escapes are decoded, so a+b%2Bc gives "a b+c".
        return QByteArray::fromPercentEncoding(text.replace('+', ' ')).toStdString();
    };
    for (const QByteArray& field : body.split('&'))
        request.form.emplace_back(decoded(field.split('=').value(0)), decoded(field.split('=').value(1)));
    return request;
}

} // namespace

struct LoopbackServer::Listener {
    std::unique_ptr<QTcpServer> server;
    std::string address;
};

// Of repeated names the first counts; an absent one gives nullopt, unlike one that was sent empty.
std::optional<std::string> LoopbackServer::Request::field(std::string_view name) const {
    const auto found = std::ranges::find(form, name, &Form::value_type::first);
    return found == form.end() ? std::nullopt : std::optional(found->second);
}

LoopbackServer::LoopbackServer(Kind kind) : listener_(std::make_unique<Listener>()) {
    if (kind == Kind::plain) {
        listener_->server = std::make_unique<QTcpServer>();
    } else {
        auto secure = std::make_unique<QSslServer>();
        secure->setSslConfiguration(selfSigned());
        listener_->server = std::move(secure);
    }
    QTcpServer* server = listener_->server.get();
    // No port is given, so the system picks a free one, and the address can only be put together
    // afterwards.
    if (!server->listen(QHostAddress::LocalHost)) fail("the loopback server cannot listen");
    listener_->address = std::string(kind == Kind::plain ? "http" : "https") +
                         "://127.0.0.1:" + std::to_string(server->serverPort()) + "/game1/";

    QObject::connect(server, &QTcpServer::pendingConnectionAvailable, server, [this, server] {
        QTcpSocket* socket = server->nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, server, [this, socket, bytes = QByteArray()]() mutable {
            const std::optional<Request> request = parsed(bytes += socket->readAll());
            if (!request) return;
            requests.push_back(*request);
            const std::optional<Answer> reply = answer(*request);
            // Without a reply the connection stays open and silent, with the request already
            // recorded.
            if (!reply) return;
            socket->write(QByteArray::fromStdString("HTTP/1.1 " + std::to_string(reply->status) + " Answer\r\n" +
                                                    (reply->header.empty() ? "" : reply->header + "\r\n") +
                                                    "Connection: close\r\nContent-Length: " +
                                                    std::to_string(reply->body.size()) + "\r\n\r\n" + reply->body));
            // Closes only once the written bytes have gone out.
            socket->disconnectFromHost();
        });
    });
}

LoopbackServer::~LoopbackServer() = default;

std::string LoopbackServer::address() const { return listener_->address; }

// Ends the listening only; address() still gives the old address.
void LoopbackServer::close() { listener_->server->close(); }
