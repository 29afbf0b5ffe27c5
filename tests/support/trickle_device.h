#pragma once

#include <QByteArray>
#include <QIODevice>
#include <algorithm>
#include <functional>

// A read-only sequential device that hands out at most `step` bytes a read, to prove that a
// streaming reader gives the same result wherever its input is cut. With a `more` source
// it never ends: each time its bytes run out it asks for more, and it counts what it served.
class TrickleDevice : public QIODevice {
public:
    TrickleDevice(QByteArray bytes, qint64 step, std::function<QByteArray()> more = {})
        : bytes_(std::move(bytes)), step_(step), more_(std::move(more)) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return true; }
    qint64 served() const { return served_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        if (pos_ == bytes_.size() && more_) {
            bytes_ = more_();
            pos_ = 0;
        }
        const qint64 n = std::min({maxSize, step_, bytes_.size() - pos_});
        std::copy_n(bytes_.constData() + pos_, n, data);
        pos_ += n;
        served_ += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray bytes_;
    qint64 step_;
    std::function<QByteArray()> more_;
    qint64 pos_ = 0;
    qint64 served_ = 0;
};
