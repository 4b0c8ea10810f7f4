#include "platform/network.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QPointer>
#include <QThread>

#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>

namespace platform {
namespace {

QByteArray encoded(const Form& form) {
    QByteArrayList fields;
    for (const auto& [name, value] : form)
        fields << QByteArray::fromStdString(name).toPercentEncoding() + '=' +
                      QByteArray::fromStdString(value).toPercentEncoding();
    return fields.join('&');
}

/// Our own words, since the client goes by them and Qt's are translated.
std::string errorText(QNetworkReply::NetworkError error, int status) {
    switch (error) {
    case QNetworkReply::SslHandshakeFailedError: return "SSL connection error";
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError: return "Request timeout";
    case QNetworkReply::ConnectionRefusedError: return "Cannot connect to the host";
    case QNetworkReply::HostNotFoundError: return "Cannot resolve the host";
    case QNetworkReply::RemoteHostClosedError: return "The host closed the connection";
    default: return status >= 300 ? "HTTP " + std::to_string(status) : "Unknown error";
    }
}

/// Marks a reply that was cut off at `longestReply`.
constexpr auto tooLong = "annalsTooLong";

/// The thread on which the requests run, with an event loop of its own. Qt's own network thread reads a reply ahead
/// of what is taken from it, whatever buffer it is given, so a reply is cut off at its limit only as soon as the
/// code that watches it can run: here at once, and not once the game's frame lets go of the main thread.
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
    QNetworkAccessManager& manager() { return *manager_; }

private:
    NetworkThread() {
        thread_.setObjectName("requests");
        thread_.start();
        context_->moveToThread(&thread_);
        QMetaObject::invokeMethod(
            context_, [this] { manager_ = new QNetworkAccessManager(context_); }, Qt::BlockingQueuedConnection);
        std::atexit([] {
            instance().thread_.quit();
            instance().thread_.wait();
        });
    }

    QThread thread_;
    QObject* context_ = new QObject;
    QNetworkAccessManager* manager_ = nullptr;
};

/// How a reply ended, in the client's words.
HttpResult resultOf(QNetworkReply& reply) {
    if (reply.property(tooLong).toBool()) return {false, "The reply is too long"};
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply.error() != QNetworkReply::NoError || status / 100 != 2) return {false, errorText(reply.error(), status)};
    return {true, reply.readAll().toStdString()};
}

/// What the network thread tells the game of a request.
struct Outcome {
    std::mutex mutex;
    std::optional<HttpResult> result;
    QPointer<QNetworkReply> reply; ///< Touched on the network thread alone.
};

class Exchange : public HttpExchange {
public:
    explicit Exchange(std::shared_ptr<Outcome> outcome) : outcome_(std::move(outcome)) {}
    ~Exchange() override {
        NetworkThread::instance().post([outcome = outcome_] {
            if (!outcome->reply) return;
            if (outcome->reply->isRunning()) outcome->reply->abort();
            outcome->reply->deleteLater();
        });
    }

    std::optional<HttpResult> result() override {
        const std::lock_guard lock(outcome_->mutex);
        return outcome_->result;
    }

private:
    std::shared_ptr<Outcome> outcome_;
};

/// Sends the request, on the network thread, and watches its reply.
void start(const std::string& url, const QByteArray& body, const std::shared_ptr<Outcome>& outcome) {
    QNetworkRequest request(QUrl(QString::fromStdString(url)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = NetworkThread::instance().manager().post(request, body);
    outcome->reply = reply;
    const auto cutOff = [reply] {
        reply->setProperty(tooLong, true);
        reply->abort();
    };
    // Qt takes no more than this into the reply itself, and a reply whose header announces more is cut off before
    // its body.
    reply->setReadBufferSize(qint64(longestReply) + 1);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, cutOff] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > qint64(longestReply)) cutOff();
    });
    // A reply with no length is cut off as its bytes come: the progress of a download is told only now and then.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, cutOff] {
        if (reply->bytesAvailable() > qint64(longestReply)) cutOff();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [cutOff](qint64 received, qint64 total) {
        if (received > qint64(longestReply) || total > qint64(longestReply)) cutOff();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, outcome] {
        HttpResult result = resultOf(*reply);
        const std::lock_guard lock(outcome->mutex);
        outcome->result = std::move(result);
    });
}

class QtHttp : public Http {
public:
    bool reachable() override {
        return std::ranges::any_of(QNetworkInterface::allAddresses(),
                                   [](const QHostAddress& own) { return !own.isLoopback(); });
    }

    std::unique_ptr<HttpExchange> post(const std::string& url, const Form& form) override {
        auto outcome = std::make_shared<Outcome>();
        NetworkThread::instance().post([url, body = encoded(form), outcome] { start(url, body, outcome); });
        return std::make_unique<Exchange>(outcome);
    }
};

} // namespace

Http& http() {
    static QtHttp client;
    return client;
}

} // namespace platform
