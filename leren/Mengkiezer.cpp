#include "leren/Mengkiezer.h"

#include "basis/Toeval.h"
#include "leren/Keuzestaat.h"
#include "leren/Vraagkiezer.h"

#include <algorithm>

namespace
{

bool Vlot(const Antwoordrecord& antwoord)
{
    return antwoord.Juist && !antwoord.TijdOp &&
           antwoord.DuurMs < static_cast<qint64>(Leermodel::VlotBinnen * 1000);
}

} // namespace

qint64 Mengkiezer::RustDagen(int dagen)
{
    if (dagen <= 1)
        return 1;
    return std::min<qint64>(HoogsteRustDagen, qint64(1) << std::min(dagen - 1, 20));
}

void Mengkiezer::NoteerKeuze(int index, double kans)
{
    Standen[index].LaatstGekozen = Teller;
    Vorige = index;
    ++Teller;
    Verwacht += (kans - Verwacht) / 10;
}

void Mengkiezer::Verwerk(const Antwoordrecord& antwoord, qint64 momentMs)
{
    const Tafelsom som{antwoord.Bewerking, antwoord.Tafel, antwoord.Getal};
    if (!som.Geldig())
        return;
    const int index = som.Index();
    if (!Open.removeOne(index))
        NoteerKeuze(index, Verwacht);
    Stand& stand = Standen[index];
    stand.LaatstMs = momentMs;
    if (Vlot(antwoord)) {
        ++stand.Vlot;
        // A day counts once: answers the same day add nothing that lasts.
        if (stand.DagBegin < 0 || momentMs - stand.DagBegin >= Dag * 5 / 6) {
            ++stand.Dagen;
            stand.DagBegin = momentMs;
        }
    } else {
        stand = Stand{momentMs, 0, 0, -1, stand.LaatstGekozen};
    }

    auto plaats = std::find_if(Wachtrij.begin(), Wachtrij.end(),
                               [index](const Herhaling& h) { return h.Index == index; });
    if (antwoord.Juist && plaats == Wachtrij.end())
        return;
    if (plaats == Wachtrij.end())
        plaats = Wachtrij.insert(Wachtrij.end(), Herhaling{index, 0, 0, 0});
    if (antwoord.Juist && --plaats->NogJuist == 0) {
        Wachtrij.erase(plaats);
        return;
    }
    if (!antwoord.Juist)
        plaats->NogJuist = Keuzestaat::JuistNodig;
    plaats->Vroegst = Teller + Keuzestaat::TussenMinstens;
    plaats->Uiterlijk = Teller + Keuzestaat::TussenHoogstens;
}

bool Mengkiezer::Gekend(const Tafelsom& som) const
{
    return som.Geldig() && Standen[som.Index()].Vlot >= 2;
}

bool Mengkiezer::Toe(const Tafelsom& som, qint64 nuMs) const
{
    if (!Gekend(som))
        return true;
    const Stand& stand = Standen[som.Index()];
    return nuMs - stand.LaatstMs >= RustDagen(stand.Dagen) * Dag;
}

bool Mengkiezer::Wacht(const Tafelsom& som) const
{
    return som.Geldig() && std::any_of(Wachtrij.begin(), Wachtrij.end(),
                                       [&som](const auto& h) { return h.Index == som.Index(); });
}

Tafelsom Mengkiezer::Kies(const QVector<Tafelsom>& set, const Leermodel& model, Toeval& toeval,
                          qint64 nuMs)
{
    QVector<int> indices;
    for (const Tafelsom& som : set)
        if (som.Geldig() && !indices.contains(som.Index()))
            indices.append(som.Index());
    if (indices.isEmpty())
        return {};
    auto kans = [&model](int index) {
        const Tafelsom som = Tafelsom::UitIndex(index);
        return model.KansJuist(som.Soort, som.Tafel, som.Getal);
    };
    auto kiezen = [&](int index) {
        NoteerKeuze(index, kans(index));
        // A question left unanswered is forgotten by the next one.
        Open = {index};
        return Tafelsom::UitIndex(index);
    };

    // A sum left out for two rounds of the set comes now, the longest waiting first, so that
    // every sum is met; one that rests after the child showed it knows it waits its rest.
    const int rondgang = std::max(Vraagkiezer::Rondgang, 2 * static_cast<int>(indices.size()));
    int langst = -1;
    for (int index : indices) {
        const Tafelsom som = Tafelsom::UitIndex(index);
        if (index == Vorige || Wacht(som) || !Toe(som, nuMs))
            continue;
        const int laatst = Standen[index].LaatstGekozen;
        if (Teller - laatst >= rondgang && (langst < 0 || laatst < Standen[langst].LaatstGekozen))
            langst = index;
    }
    if (langst >= 0)
        return kiezen(langst);

    // A re-ask comes at the end of its window, earlier when another one wants that place.
    const Herhaling* dringend = nullptr;
    for (const Herhaling& h : Wachtrij)
        if (h.Index != Vorige && indices.contains(h.Index) &&
            (!dringend || h.Uiterlijk < dringend->Uiterlijk))
            dringend = &h;
    if (dringend) {
        const bool bezet = std::any_of(Wachtrij.begin(), Wachtrij.end(), [&](const Herhaling& h) {
            return h.Index != dringend->Index && indices.contains(h.Index) &&
                   h.Uiterlijk <= dringend->Uiterlijk;
        });
        if (dringend->Uiterlijk <= Teller || (dringend->Vroegst <= Teller && bezet))
            return kiezen(dringend->Index);
    }

    // The sums that are due share the draw of Vraagkiezer, aimed at three right in four; a
    // known sum resting is left out until its rest is over, so that a child who knows much does
    // not spend its time on what it knows.
    QVector<double> kansen, gewichten;
    for (int index : indices) {
        kansen.append(kans(index));
        const Stand& stand = Standen[index];
        const Tafelsom som = Tafelsom::UitIndex(index);
        gewichten.append(index != Vorige && !Wacht(som) && Toe(som, nuMs)
                             ? Vraagkiezer::Wachtfactor(
                                   stand.LaatstGekozen < 0 ? 0 : Teller - stand.LaatstGekozen)
                             : 0.0);
    }
    const double doel = std::clamp(2 * Vraagkiezer::Doel - Verwacht, 0.5, 0.95);
    const QVector<double> verdeling = Vraagkiezer::Verdeling(kansen, gewichten, doel);
    const double r = toeval.Trek();
    double opgeteld = 0;
    int gekozen = -1;
    for (int i = 0; i < verdeling.size(); ++i) {
        if (verdeling[i] <= 0)
            continue;
        opgeteld += verdeling[i];
        gekozen = indices[i];
        if (r < opgeteld)
            break;
    }
    if (gekozen >= 0)
        return kiezen(gekozen);
    if (dringend)
        return kiezen(dringend->Index);
    // Every sum rests: the one furthest into its rest comes, never the last one again where
    // there is another.
    int verst = -1;
    double verstDeel = -1;
    for (int index : indices) {
        if (index == Vorige && indices.size() > 1)
            continue;
        const Stand& stand = Standen[index];
        const double deel = double(nuMs - stand.LaatstMs) / double(RustDagen(stand.Dagen) * Dag);
        if (deel > verstDeel) {
            verst = index;
            verstDeel = deel;
        }
    }
    return kiezen(verst);
}
