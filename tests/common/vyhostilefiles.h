#ifndef VYHOSTILEFILES_H
#define VYHOSTILEFILES_H

// Files a careless user or a hostile script hands the host where it expects
// a picture, a page or a form: a named pipe (no writer, so a reader that
// opens it waits for ever), and a picture that is small on disk but huge once
// decoded. A suite whose loader blocks on the pipe is unblocked by a
// PipeUnblocker, which then reports that it had to.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

inline bool vyMakePipe(const QString& path)
{
    return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// A valid one-bit grey PNG of width x height pixels, all black: a few
// hundred kilobytes on disk for 30,000 x 30,000 (which Qt decodes into
// 112 MB, or 3.6 GB once converted for display).
inline QByteArray vyHugePng(quint32 width = 30000, quint32 height = 30000)
{
    auto chunk = [](const char* type, const QByteArray& data) {
        QByteArray body = QByteArray(type, 4) + data;
        QByteArray out(4, '\0');
        qToBigEndian(quint32(data.size()), out.data());
        out += body;
        QByteArray crc(4, '\0');
        // CRC-32 of type and data, as PNG wants it.
        quint32 c = 0xffffffffu;
        for (unsigned char b : body) {
            c ^= b;
            for (int k = 0; k < 8; ++k)
                c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
        }
        qToBigEndian(c ^ 0xffffffffu, crc.data());
        return out + crc;
    };
    QByteArray header(13, '\0');
    qToBigEndian(width, header.data());
    qToBigEndian(height, header.data() + 4);
    header[8] = 1;  // bit depth; colour type 0 (grey), no interlace
    const QByteArray rows(int((1 + (width + 7) / 8) * height), '\0');
    const QByteArray zlib = qCompress(rows, 9).mid(4);  // without Qt's length prefix
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", zlib) + chunk("IEND", QByteArray());
}

// While it lives, a reader left waiting on the pipe for `seconds` is let go
// (a writer opens the pipe and closes it: the reader sees an empty file);
// blocked() then tells that a loader had opened the pipe and waited. Only a
// guard against a hang, never a measure of time.
class PipeUnblocker
{
public:
    explicit PipeUnblocker(const QString& pipe, int seconds = 10)
        : m_path(QFile::encodeName(pipe)), m_thread([this, seconds] {
              for (int i = 0; i < seconds * 20 && !m_stop; ++i)
                  std::this_thread::sleep_for(std::chrono::milliseconds(50));
              // Keep opening until the main thread is done: a loader may
              // open the pipe more than once.
              while (!m_stop) {
                  const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
                  if (fd >= 0) {
                      m_blocked = true;
                      ::close(fd);
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(50));
              }
          })
    {
    }
    ~PipeUnblocker() { stop(); }
    bool blocked()
    {
        stop();
        return m_blocked;
    }

private:
    void stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    const QByteArray m_path;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_blocked{false};
    std::thread m_thread;
};

#endif
