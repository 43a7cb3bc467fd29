#pragma once

#include <QApplication>
#include <QPaintEvent>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <QtTest>

// Records, from the moment it is made, which parts of a screen are painted: the region of
// every paint event of `vlak` and of the controls on it, in the coordinates of `vlak`.
// Whatever was waiting to be painted before is painted first, unrecorded.
class Tekenmeter : public QObject
{
public:
    explicit Tekenmeter(QWidget* vlak_) : vlak(vlak_)
    {
        Wacht();
        qApp->installEventFilter(this);
    }
    ~Tekenmeter() override { qApp->removeEventFilter(this); }

    // Lets the screen paint what it has to.
    void Wacht()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    QString Beschrijving() const
    {
        QStringList delen;
        for (const QRect& r : Getekend)
            delen << QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        return "painted: " + delen.join("; ");
    }

    QRegion Getekend;

protected:
    bool eventFilter(QObject* doel, QEvent* gebeurtenis) override
    {
        auto* w = qobject_cast<QWidget*>(doel);
        if (gebeurtenis->type() == QEvent::Paint && w && (w == vlak || vlak->isAncestorOf(w))) {
            const QRegion deel = static_cast<QPaintEvent*>(gebeurtenis)->region();
            Getekend += deel.translated(w->mapTo(vlak, QPoint(0, 0)));
        }
        return false;
    }

private:
    QPointer<QWidget> vlak;
};
