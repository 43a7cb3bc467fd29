/*
 * Draws the weekly course of one table. Two combo boxes hold the choice of kind and table. Any
 * change to them, and any call to Kies or Teken, reads that table's answers through the Lezer
 * given at construction and groups them into weeks with Weekverloop. It then rebuilds the chart's
 * series and axes from nothing. Deel and Tafel read the choice straight from the boxes, so the
 * boxes are the only place the choice is kept. A failed read emits Leesfout and draws the chart as
 * if there were no answers.
 */
#include "voortgang/Verloopgrafiek.h"

#include "voortgang/Asverdeling.h"
#include "voortgang/Opschrift.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QValueAxis>

Verloopgrafiek::Verloopgrafiek(Lezer lezer, QWidget* ouder) : QWidget(ouder), Lees(std::move(lezer))
{
    cboSoort = new QComboBox;
    cboSoort->setObjectName(QStringLiteral("cboSoort"));
    cboSoort->setAccessibleName(QStringLiteral("Soort"));
    cboSoort->addItems({QStringLiteral("maaltafel"), QStringLiteral("deeltafel")});
    cboTafel = new QComboBox;
    cboTafel->setObjectName(QStringLiteral("cboTafel"));
    cboTafel->setAccessibleName(QStringLiteral("Tafel"));
    // Table i sits at index i - 1, which Tafel and Kies both rely on.
    for (int i = 1; i <= 10; ++i)
        cboTafel->addItem(QStringLiteral("tafel van %1").arg(i), i);
    // Every change to either box redraws at once. Kies blocks these signals so that it can set
    // both boxes and draw at most once.
    connect(cboSoort, &QComboBox::currentIndexChanged, this, [this] { Teken(); });
    connect(cboTafel, &QComboBox::currentIndexChanged, this, [this] { Teken(); });

    grfGrafiek = new QChart;
    grfGrafiek->setAnimationOptions(QChart::NoAnimation);
    grfGrafiek->legend()->setAlignment(Qt::AlignBottom);
    grfGrafiek->setMargins(QMargins(4, 4, 4, 4));
    grfVerloop = new QChartView(grfGrafiek);
    grfVerloop->setObjectName(QStringLiteral("grfVerloop"));
    grfVerloop->setAccessibleName(QStringLiteral("Verloop per week"));
    grfVerloop->setRenderHint(QPainter::Antialiasing);
    // The minimum size is given in font units, about 50 average characters wide and 12 lines high,
    // so it grows with the font.
    grfVerloop->setMinimumSize(fontMetrics().averageCharWidth() * 50, fontMetrics().height() * 12);
    grfVerloop->setFocusPolicy(Qt::NoFocus);
    // The view repaints only what it thinks changed: the dots of a series just removed stayed
    // on the screen when a table without answers followed.
    grfVerloop->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);

    // The label's mnemonic moves the focus to the kind box.
    auto* opschrift = Opschrift::Maak(QStringLiteral("Verloop per &week:"), cboSoort, "lblVerloop");
    auto* kop = new QHBoxLayout;
    kop->addWidget(opschrift);
    kop->addWidget(cboSoort);
    kop->addWidget(cboTafel);
    kop->addStretch(1);
    auto* geheel = new QVBoxLayout(this);
    geheel->setContentsMargins(0, 0, 0, 0);
    geheel->addLayout(kop);
    geheel->addWidget(grfVerloop, 1);
}

bool Verloopgrafiek::Deel() const
{
    // Index 1 is "deeltafel", the second item added in the constructor.
    return cboSoort->currentIndex() == 1;
}

int Verloopgrafiek::Tafel() const
{
    return cboTafel->currentIndex() + 1;
}

void Verloopgrafiek::Kies(bool deel, int tafel, bool opnieuw)
{
    // Compared before the boxes are changed, so this says whether the choice differs from what is
    // shown now.
    const bool anders = Deel() != deel || Tafel() != tafel;
    {
        // Without the blockers, setting the kind box would draw with the old table, and setting
        // the table box would draw again.
        const QSignalBlocker stil1(cboSoort);
        const QSignalBlocker stil2(cboTafel);
        cboSoort->setCurrentIndex(deel ? 1 : 0);
        cboTafel->setCurrentIndex(tafel - 1);
    }
    // For example, Kies(false, 3) while the maaltafel of 3 is already shown draws nothing.
    // Kies(false, 3, true) draws it again, for new data.
    if (anders || opnieuw)
        Teken();
}

void Verloopgrafiek::Teken()
{
    const bool deel = Deel();
    const int tafel = Tafel();
    // std::nullopt means the answers could not be read. An empty vector means there are no answers
    // yet.
    const auto antwoorden = Lees(deel, tafel);
    if (!antwoorden)
        emit Leesfout();
    // After a read failure the chart is still redrawn, with no answers, so an older course does
    // not stay on screen.
    const QList<Weekverloop::Week> weken =
        Weekverloop::Bereken(antwoorden.value_or(std::vector<Weekverloop::Antwoord>()));

    // removeAllSeries deletes the series itself. removeAxis only hands the axis back to the
    // caller, so each axis is deleted here to avoid piling up axes over repeated draws.
    grfGrafiek->removeAllSeries();
    for (QAbstractAxis* as : grfGrafiek->axes()) {
        grfGrafiek->removeAxis(as);
        delete as;
    }
    const QString soort = deel ? QStringLiteral("deeltafel") : QStringLiteral("maaltafel");
    if (weken.isEmpty()) {
        grfGrafiek->setTitle(
            QStringLiteral("Nog geen antwoorden voor de %1 van %2").arg(soort).arg(tafel));
        // With no series added, this explicit update, together with FullViewportUpdate, is what
        // clears the old lines.
        grfVerloop->viewport()->update();
        return;
    }
    grfGrafiek->setTitle(QStringLiteral("De %1 van %2, per week").arg(soort).arg(tafel));
    auto* deelJuist = new QLineSeries;
    deelJuist->setName(QStringLiteral("juist (%)"));
    auto* mediaan = new QLineSeries;
    mediaan->setName(QStringLiteral("mediaan van de juiste (s)"));
    // The largest median in seconds, which sets the top of the seconds axis. It stays 0 when no
    // week has a median.
    qreal langste = 0;
    for (const Weekverloop::Week& w : weken) {
        // Each week is placed at its Monday, midnight local time, in milliseconds since the epoch,
        // the x unit that QDateTimeAxis works in.
        const qreal x = QDateTime(w.Maandag, QTime(0, 0)).toMSecsSinceEpoch();
        // DeelJuist is a share from 0 to 1, scaled here to the 0–100 range of the percent axis.
        // For example, 0.75 is plotted at 75.
        deelJuist->append(x, 100.0 * w.DeelJuist());
        // A week without a median is left out of the median line, so that line joins the nearest
        // weeks that do have one.
        if (w.MediaanMs) {
            mediaan->append(x, double(*w.MediaanMs) / 1000.0);
            langste = std::max(langste, double(*w.MediaanMs) / 1000.0);
        }
    }
    for (QLineSeries* lijn : {deelJuist, mediaan}) {
        lijn->setPointsVisible(true);
        grfGrafiek->addSeries(lijn);
    }
    const qreal eerste = QDateTime(weken.first().Maandag, QTime(0, 0)).toMSecsSinceEpoch();
    const qreal laatste = QDateTime(weken.last().Maandag, QTime(0, 0)).toMSecsSinceEpoch();
    // One week is 604,800,000 ms. The time axis runs half a week before the first Monday and half
    // a week after the last, so the end points are not drawn on the edges. A single week gives a
    // one-week range centred on its Monday.
    const qreal week = 7.0 * 24 * 3600 * 1000;
    const QDateTime van = QDateTime::fromMSecsSinceEpoch(qint64(eerste - week / 2));
    const QDateTime tot = QDateTime::fromMSecsSinceEpoch(qint64(laatste + week / 2));
    const Asverdeling::Tijd tijd = Asverdeling::VoorTijd(van, tot);
    auto* tijdas = new QDateTimeAxis;
    tijdas->setFormat(tijd.Opmaak);
    tijdas->setRange(van, tot);
    // No axis titles: the legend names the lines, the labels carry their units, and the
    // chart keeps its height for the course itself.
    tijdas->setTickCount(tijd.Streepjes);
    auto* procentas = new QValueAxis;
    // The percent axis is always 0–100, whatever the data, so weeks and tables can be compared by
    // eye.
    procentas->setRange(0, 100);
    procentas->setLabelFormat(QStringLiteral("%d %"));
    const Asverdeling::Seconden seconden = Asverdeling::VoorSeconden(langste);
    auto* secondeas = new QValueAxis;
    // The seconds axis always starts at zero. Its top, tick count and label format come from
    // Asverdeling, based on the longest median.
    secondeas->setRange(0, seconden.Boven);
    secondeas->setTickCount(seconden.Streepjes);
    secondeas->setLabelFormat(seconden.Opmaak);
    grfGrafiek->addAxis(tijdas, Qt::AlignBottom);
    grfGrafiek->addAxis(procentas, Qt::AlignLeft);
    grfGrafiek->addAxis(secondeas, Qt::AlignRight);
    // attachAxis needs both the series and the axis already added to the chart, which is why it
    // comes after addSeries and addAxis.
    deelJuist->attachAxis(tijdas);
    deelJuist->attachAxis(procentas);
    mediaan->attachAxis(tijdas);
    mediaan->attachAxis(secondeas);
    // A summary for screen readers: the number of weeks and the last week's share right, rounded
    // to a whole percent.
    grfVerloop->setAccessibleDescription(QStringLiteral("%1 weken; de laatste week %2 % juist")
                                             .arg(weken.size())
                                             .arg(qRound(100.0 * weken.last().DeelJuist())));
}
