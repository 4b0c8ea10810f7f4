#include "platform/network.h"

#include <QCoreApplication>
#include <QNetworkInterface>
#include <QPointer>
#include <QSslSocket>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <cctype>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace platform {
namespace {

QByteArray encoded(const Form& form) {
    QByteArrayList fields;
    for (const auto& [name, value] : form)
        fields << QByteArray::fromStdString(name).toPercentEncoding() + '=' +
                      QByteArray::fromStdString(value).toPercentEncoding();
    return fields.join('&');
}

/// A reply is read through a socket of our own: the bytes are counted as they come off the wire, headers and framing
/// included, so that nothing a server sends (endless chunks or headers, a drip, garbage) takes memory or time without
/// end. Qt's own client reads ahead on a thread of its own and goes on after it is aborted.
///
/// The head of a reply, its status line and headers, is at most this long.
constexpr std::size_t longestHead = 8 * 1024;
/// Everything taken off the wire for one reply. A sound reply of the longest length fits with its head and the
/// framing of a few chunks; the server's own replies are a few bytes.
constexpr std::size_t longestTransfer = 2 * longestReply;

const HttpResult tooLong{false, "The reply is too long"};
const HttpResult unreadable{false, "Unknown error"};
const HttpResult closedEarly{false, "The host closed the connection"};

/// Reads one reply of HTTP/1.1 as its bytes come, and answers once it is whole or refused.
class ReplyReader {
public:
    /// Takes the next bytes off the wire.
    std::optional<HttpResult> take(const char* bytes, std::size_t count) {
        if (raw_.size() + count > longestTransfer) return tooLong;
        raw_.append(bytes, count);
        if (headEnd_ == std::string::npos) {
            if (raw_.size() >= 5 && !raw_.starts_with("HTTP/")) return unreadable;
            const std::size_t from = scanned_ > 3 ? scanned_ - 3 : 0;
            const std::size_t end = raw_.find("\r\n\r\n", from);
            scanned_ = raw_.size();
            if (end == std::string::npos) {
                if (raw_.size() > longestHead) return tooLong;
                return std::nullopt;
            }
            if (end > longestHead) return tooLong;
            headEnd_ = end + 4;
            if (std::optional<HttpResult> refused = readHead()) return refused;
            at_ = headEnd_;
        }
        return readBody();
    }

    /// The other side has closed the connection.
    HttpResult closed() {
        if (headEnd_ != std::string::npos && !chunked_ && length_ < 0) return {true, raw_.substr(headEnd_)};
        return closedEarly;
    }

private:
    std::optional<HttpResult> readHead() {
        const std::string_view head(raw_.data(), headEnd_ - 2);
        const std::size_t lineEnd = head.find("\r\n");
        const std::string_view statusLine = head.substr(0, lineEnd);
        // "HTTP/1.1 200 OK"
        if (!(statusLine.starts_with("HTTP/1.0 ") || statusLine.starts_with("HTTP/1.1 ")) || statusLine.size() < 12)
            return unreadable;
        int status = 0;
        for (const char digit : statusLine.substr(9, 3)) {
            if (digit < '0' || digit > '9') return unreadable;
            status = status * 10 + (digit - '0');
        }
        // A redirection is not followed, and a failure's page is not read.
        if (status / 100 != 2)
            return HttpResult{false, status >= 300 ? "HTTP " + std::to_string(status) : "Unknown error"};
        for (std::size_t at = lineEnd + 2; at < head.size();) {
            const std::size_t end = std::min(head.find("\r\n", at), head.size());
            const std::string_view line = head.substr(at, end - at);
            at = end + 2;
            const std::size_t colon = line.find(':');
            if (colon == std::string_view::npos) return unreadable;
            const std::string name = QByteArray(line.data(), qsizetype(colon)).trimmed().toLower().toStdString();
            const QByteArray value = QByteArray(line.data() + colon + 1, qsizetype(line.size() - colon - 1)).trimmed();
            if (name == "transfer-encoding") {
                chunked_ = value.toLower().contains("chunked");
            } else if (name == "content-length") {
                bool number = false;
                length_ = value.toLongLong(&number);
                if (!number || length_ < 0) return unreadable;
                if (length_ > qint64(longestReply)) return tooLong;
            }
        }
        if (chunked_) length_ = -1;
        return std::nullopt;
    }

    std::optional<HttpResult> readBody() {
        if (!chunked_) {
            const std::size_t got = raw_.size() - headEnd_;
            if (length_ >= 0) {
                if (got < std::size_t(length_)) return std::nullopt;
                return HttpResult{true, raw_.substr(headEnd_, std::size_t(length_))};
            }
            if (got > longestReply) return tooLong;
            return std::nullopt;
        }
        // Chunks: a size in hexadecimal on a line of its own, that many bytes and a line's end; size 0 ends the body.
        while (true) {
            const std::size_t lineEnd = raw_.find("\r\n", at_);
            if (lineEnd == std::string::npos) {
                // No size needs more digits than this, with room for an extension.
                if (raw_.size() - at_ > 64) return unreadable;
                return std::nullopt;
            }
            const std::string_view sizeLine(raw_.data() + at_, lineEnd - at_);
            std::size_t size = 0, digits = 0;
            for (const char digit : sizeLine.substr(0, sizeLine.find(';'))) {
                if (!std::isxdigit(static_cast<unsigned char>(digit))) return unreadable;
                const int value = digit <= '9' ? digit - '0' : (digit | 0x20) - 'a' + 10;
                size = size * 16 + std::size_t(value);
                // A chunk larger than the longest reply is refused before its bytes come.
                if (++digits > 8 || body_.size() + size > longestReply) return tooLong;
            }
            if (digits == 0) return unreadable;
            if (size == 0) return HttpResult{true, body_};
            const std::size_t dataAt = lineEnd + 2;
            if (raw_.size() < dataAt + size + 2) return std::nullopt;
            if (raw_.compare(dataAt + size, 2, "\r\n") != 0) return unreadable;
            body_.append(raw_, dataAt, size);
            at_ = dataAt + size + 2;
        }
    }

    std::string raw_;
    std::string body_;
    std::size_t headEnd_ = std::string::npos;
    std::size_t scanned_ = 0;
    std::size_t at_ = 0;
    bool chunked_ = false;
    long long length_ = -1;
};

/// Our own words, since the client goes by them and Qt's are translated.
std::string errorText(QAbstractSocket::SocketError error) {
    switch (error) {
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError: return "SSL connection error";
    case QAbstractSocket::SocketTimeoutError: return "Request timeout";
    case QAbstractSocket::ConnectionRefusedError: return "Cannot connect to the host";
    case QAbstractSocket::HostNotFoundError: return "Cannot resolve the host";
    case QAbstractSocket::RemoteHostClosedError: return "The host closed the connection";
    default: return "Unknown error";
    }
}

/// The thread on which the requests run, with an event loop of its own: a reply is counted and cut off as its bytes
/// come, and its time runs out, there at once, and not once the game's frame lets go of the main thread.
class NetworkThread {
public:
    static NetworkThread& instance() {
        // Never destroyed: it is stopped as the program ends, while Qt is still whole.
        static NetworkThread* const running = new NetworkThread;
        return *running;
    }

    /// Runs `work` on the thread, after what was given to it before.
    void post(std::function<void()> work) {
        QMetaObject::invokeMethod(context_, std::move(work), Qt::QueuedConnection);
    }
    QObject* context() { return context_; }

private:
    NetworkThread() {
        thread_.setObjectName("requests");
        thread_.start();
        context_->moveToThread(&thread_);
        std::atexit([] {
            instance().thread_.quit();
            instance().thread_.wait();
        });
    }

    QThread thread_;
    QObject* context_ = new QObject;
};

/// What the network thread tells the game of a request.
struct Outcome {
    std::mutex mutex;
    std::optional<HttpResult> result;
    QPointer<QTcpSocket> socket; ///< Touched on the network thread alone.
};

/// Closes the connection at once, on the network thread.
void hangUp(Outcome& outcome) {
    QTcpSocket* const socket = std::exchange(outcome.socket, nullptr);
    if (!socket) return;
    // Closing tells of the end at once: nothing is read or told after this.
    socket->disconnect();
    socket->abort();
    socket->deleteLater();
}

class Exchange : public HttpExchange {
public:
    explicit Exchange(std::shared_ptr<Outcome> outcome) : outcome_(std::move(outcome)) {}
    ~Exchange() override {
        NetworkThread::instance().post([outcome = outcome_] { hangUp(*outcome); });
    }

    std::optional<HttpResult> result() override {
        const std::lock_guard lock(outcome_->mutex);
        return outcome_->result;
    }

private:
    std::shared_ptr<Outcome> outcome_;
};

/// Sends the request, on the network thread, and reads its reply.
void start(const std::string& address, const QByteArray& body, double seconds,
           const std::shared_ptr<Outcome>& outcome) {
    const auto end = [outcome](HttpResult result) {
        {
            const std::lock_guard lock(outcome->mutex);
            if (!outcome->result) outcome->result = std::move(result);
        }
        hangUp(*outcome);
    };
    const QUrl url(QString::fromStdString(address));
    const bool encrypted = url.scheme() == "https";
    if (!url.isValid() || url.host().isEmpty() || (!encrypted && url.scheme() != "http")) return end(unreadable);

    // Loopback in the clear needs no TLS, which would be set up for the whole program.
    QSslSocket* const tls = encrypted ? new QSslSocket(NetworkThread::instance().context()) : nullptr;
    QTcpSocket* const socket = tls ? tls : new QTcpSocket(NetworkThread::instance().context());
    outcome->socket = socket;
    // Qt takes no more off the wire than this before it is read here, and it is read at once.
    socket->setReadBufferSize(qint64(longestHead));
    const auto reader = std::make_shared<ReplyReader>();
    QTimer::singleShot(int(seconds * 1000), socket, [end] { end({false, "Request timeout"}); });

    const quint16 port = quint16(url.port(encrypted ? 443 : 80));
    QByteArray target = url.path(QUrl::FullyEncoded).toUtf8();
    if (target.isEmpty()) target = "/";
    if (url.hasQuery()) target += '?' + url.query(QUrl::FullyEncoded).toUtf8();
    QByteArray host = url.host(QUrl::FullyEncoded).toUtf8();
    if (url.port() != -1) host += ':' + QByteArray::number(port);
    const QByteArray request =
        "POST " + target + " HTTP/1.1\r\nHost: " + host +
        "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " + QByteArray::number(body.size()) +
        "\r\nConnection: close\r\n\r\n" + body;
    const auto send = [socket, request] { socket->write(request); };
    if (tls) {
        QObject::connect(tls, &QSslSocket::encrypted, socket, send);
    } else {
        QObject::connect(socket, &QTcpSocket::connected, socket, send);
    }
    const auto read = [socket, reader, end] {
        char bytes[4096];
        while (socket->bytesAvailable() > 0) {
            const qint64 got = socket->read(bytes, sizeof bytes);
            if (got <= 0) return false;
            if (std::optional<HttpResult> result = reader->take(bytes, std::size_t(got))) {
                end(std::move(*result));
                return true;
            }
        }
        return false;
    };
    QObject::connect(socket, &QTcpSocket::readyRead, socket, read);
    QObject::connect(socket, &QTcpSocket::disconnected, socket, [read, reader, end] {
        if (!read()) end(reader->closed());
    });
    QObject::connect(socket, &QTcpSocket::errorOccurred, socket,
                     [read, reader, end](QAbstractSocket::SocketError error) {
                         if (error != QAbstractSocket::RemoteHostClosedError) return end({false, errorText(error)});
                         if (!read()) end(reader->closed());
                     });
    // Certificates and the host's name are verified.
    if (tls) {
        tls->connectToHostEncrypted(url.host(), port);
    } else {
        socket->connectToHost(url.host(), port);
    }
}

class QtHttp : public Http {
public:
    bool reachable() override {
        return std::ranges::any_of(QNetworkInterface::allAddresses(),
                                   [](const QHostAddress& own) { return !own.isLoopback(); });
    }

    std::unique_ptr<HttpExchange> post(const std::string& url, const Form& form, double seconds) override {
        auto outcome = std::make_shared<Outcome>();
        NetworkThread::instance().post(
            [url, body = encoded(form), seconds, outcome] { start(url, body, seconds, outcome); });
        return std::make_unique<Exchange>(outcome);
    }
};

} // namespace

Http& http() {
    static QtHttp client;
    return client;
}

} // namespace platform
