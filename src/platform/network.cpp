#include "platform/network.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QPointer>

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

class Exchange : public HttpExchange {
public:
    explicit Exchange(QNetworkReply* reply) : reply_(reply) {}
    ~Exchange() override {
        if (!reply_) return;
        if (reply_->isRunning()) reply_->abort();
        reply_->deleteLater();
    }

    std::optional<HttpResult> result() override {
        if (!reply_->isFinished()) return std::nullopt;
        if (reply_->property(tooLong).toBool()) return HttpResult{false, "The reply is too long"};
        const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply_->error() != QNetworkReply::NoError || status / 100 != 2)
            return HttpResult{false, errorText(reply_->error(), status)};
        return HttpResult{true, reply_->readAll().toStdString()};
    }

private:
    QPointer<QNetworkReply> reply_;
};

class QtHttp : public Http {
public:
    bool reachable() override {
        return std::ranges::any_of(QNetworkInterface::allAddresses(),
                                   [](const QHostAddress& own) { return !own.isLoopback(); });
    }

    std::unique_ptr<HttpExchange> post(const std::string& url, const Form& form) override {
        if (!manager_) manager_ = new QNetworkAccessManager(QCoreApplication::instance());
        QNetworkRequest request(QUrl(QString::fromStdString(url)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        QNetworkReply* reply = manager_->post(request, encoded(form));
        const auto cutOff = [reply] {
            reply->setProperty(tooLong, true);
            reply->abort();
        };
        // Qt reads no more than this ahead, so that a long reply is cut off before it fills the memory; and a reply
        // whose header announces more is cut off before its body.
        reply->setReadBufferSize(qint64(longestReply) + 1);
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, cutOff] {
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            if (length.isValid() && length.toLongLong() > qint64(longestReply)) cutOff();
        });
        // A reply with no length is cut off as its bytes come: the progress of a download is told only now and then,
        // and until it was, a fast sender had put a hundred megabytes more into the memory.
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, cutOff] {
            if (reply->bytesAvailable() > qint64(longestReply)) cutOff();
        });
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [cutOff](qint64 received, qint64 total) {
            if (received > qint64(longestReply) || total > qint64(longestReply)) cutOff();
        });
        return std::make_unique<Exchange>(reply);
    }

private:
    QPointer<QNetworkAccessManager> manager_;
};

} // namespace

Http& http() {
    static QtHttp client;
    return client;
}

} // namespace platform
