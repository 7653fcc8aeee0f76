#pragma once

// The style of a system message box as a sum of flags (buttons + icon +
// default button), and the answers it gives.
class StyleBoite
{
public:
    // Answers.
    static constexpr int ReponseOk = 1;
    static constexpr int ReponseOui = 6;
    static constexpr int ReponseNon = 7;

    // Styles the launcher shows: Yes/No + warning or information icon, No as
    // the default; OK + information icon; OK + critical icon.
    static constexpr int QuestionAvertissement = 4 + 48 + 256; // 308
    static constexpr int QuestionInformation = 4 + 64 + 256; // 324
    static constexpr int ErreurInconnue = 0 + 64 + 256; // 320
    static constexpr int Information = 0 + 64; // 64
    static constexpr int Critique = 0 + 16; // 16

    enum class Boutons { Ok, OuiNon };
    enum class Icone { Aucune, Critique, Question, Avertissement, Information };

    static Boutons boutons(int style) { return (style & 7) == 4 ? Boutons::OuiNon : Boutons::Ok; }
    static Icone icone(int style)
    {
        switch (style & 0x70) {
        case 16:
            return Icone::Critique;
        case 32:
            return Icone::Question;
        case 48:
            return Icone::Avertissement;
        case 64:
            return Icone::Information;
        default:
            return Icone::Aucune;
        }
    }
    // The default button, from 0; a box with one button has only the first.
    static int boutonParDefaut(int style)
    {
        const int n = boutons(style) == Boutons::OuiNon ? 2 : 1;
        const int d = (style >> 8) & 3;
        return d < n ? d : 0;
    }
};
