// Stand-ins until the SDL classes are written.
#include "music/Geluidskaart.h"
#include "music/SdlGeluid.h"
#include "music/SdlMediaSpeler.h"

Geluidskaart::Geluidskaart() {}
Geluidskaart::~Geluidskaart() {}
// d stays null, and no member here reads it.
struct SdlMediaSpeler::Intern {};
SdlMediaSpeler::SdlMediaSpeler() : d(nullptr) {}
SdlMediaSpeler::~SdlMediaSpeler() {}
void SdlMediaSpeler::ZetBestand(const QString&) {}
void SdlMediaSpeler::ZetAantalKeer(int) {}
void SdlMediaSpeler::Speel() {}
void SdlMediaSpeler::Stop() {}
// Always stopped, so MuziekAanUit calls Speel, which does nothing here.
int SdlMediaSpeler::Toestand() const { return Gestopt; }
struct SdlGeluid::Intern {};
SdlGeluid::SdlGeluid() : d(nullptr) {}
SdlGeluid::~SdlGeluid() {}
// Every effect is silent.
void SdlGeluid::Speel(Effect) {}
