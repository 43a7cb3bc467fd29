#pragma once

// Whether "voorlezen" is on, kept in the user's settings (zoruduzu/kind.ini in the user's
// configuration folder). A school may turn it on for every child in the machine's
// /etc/xdg/zoruduzu/kind.ini; what a child chose on the menu counts before that. Off by default.
class Voorleesinstelling
{
public:
    static bool Lees();
    static void Bewaar(bool aan);
};
