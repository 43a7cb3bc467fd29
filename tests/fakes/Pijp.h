#pragma once

#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// A named pipe in place of a run-time file. Nothing writes to it, so a reader that opens
// it waits for a writer for ever. After `geduld` this pipe lets such a reader go (it opens
// the pipe for writing and closes it again, so the reader reads an empty file): a test
// that times the reader then fails instead of hanging.
class Pijp
{
public:
    explicit Pijp(const QString& pad,
                  std::chrono::milliseconds geduld = std::chrono::milliseconds(2000))
        : Naam(QFile::encodeName(pad))
    {
        Gemaakt = ::mkfifo(Naam.constData(), 0600) == 0;
        Wachter = std::thread([this, geduld] {
            const auto start = std::chrono::steady_clock::now();
            while (!Klaar) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                if (std::chrono::steady_clock::now() - start < geduld)
                    continue;
                // Succeeds only while a reader holds the pipe open.
                const int kant = ::open(Naam.constData(), O_WRONLY | O_NONBLOCK);
                if (kant >= 0)
                    ::close(kant);
            }
        });
    }
    ~Pijp()
    {
        Klaar = true;
        Wachter.join();
        ::unlink(Naam.constData());
    }
    Pijp(const Pijp&) = delete;
    Pijp& operator=(const Pijp&) = delete;

    bool Gemaakt = false;

private:
    QByteArray Naam;
    std::atomic<bool> Klaar{false};
    std::thread Wachter;
};
