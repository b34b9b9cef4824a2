// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PhotoTexts.h"

#include <array>

namespace {

// Supplies the photo window's words in German, English and French, and turns the outcome of
// loading or reading a photo into a sentence for the user. Fixed texts stand in one constant table
// and are handed out by reference. Problem sentences are chosen by a switch over the problem,
// picked by language and, where they carry numbers, filled in. The table and the picker share one
// order, 0 German, 1 English, 2 French, and one check of the language number. Table entries meet
// the fields of PhotoTexts by position alone, so a text added, dropped or moved in one language
// must be so in the other two.
const std::array<PhotoTexts, 3> kTexts{{
    {
        QStringLiteral("Foto – Zintabel"),
        QStringLiteral("Foto des Widerstands"),
        QStringLiteral(
            "Ziehen Sie eine Linie den Körper entlang, von Ende zu Ende, um dort zu lesen. Mit der Tastatur: "
            "Leertaste setzt eine Linie, Pfeiltasten bewegen ein Ende, mit Umschalt in kleinen Schritten, "
            "Leertaste wechselt das Ende, Eingabe liest entlang der Linie."),
        QStringLiteral("Ringe"),
        QStringLiteral("Ring"),
        QStringLiteral("Farbe"),
        QStringLiteral("Gemessen"),
        QStringLiteral("Farbtabelle"),
        QStringLiteral("Lesarten"),
        QStringLiteral("Lesarten (Auswahl mit ↑/↓ oder 1 bis 3)"),
        QStringLiteral("Lesart"),
        QStringLiteral("Alternative %1"),
        QStringLiteral(": "),
        QStringLiteral("Wahrscheinlichkeit %1\u00a0%"),
        QStringLiteral("Wahrscheinlichkeit unter 1\u00a0%"),
        QStringLiteral("sicher"),
        QStringLiteral("bitte prüfen"),
        QStringLiteral("Toleranzring nicht erkannt, Gold (+-\u00a05%) angenommen"),
        QStringLiteral("nicht erkannt"),
        QStringLiteral("Foto öffnen …"),
        QStringLiteral("Umdrehen"),
        QStringLiteral("Übernehmen"),
        QStringLiteral("Schließen"),
        QStringLiteral("Ein anderes Foto öffnen (Strg+O)"),
        QStringLiteral("Die Ringe andersherum lesen (Strg+R)"),
        QStringLiteral("Die gewählte Lesart in das Hauptfenster übernehmen (Eingabe)"),
        QStringLiteral("Ohne Änderung schließen (Esc)"),
        QStringLiteral("Das Foto wird gelesen …"),
        QStringLiteral("Körper falsch erkannt? Ziehen Sie eine Linie den Körper entlang, von Ende zu Ende."),
        QStringLiteral("Entlang Ihrer Linie gelesen. Für eine andere Stelle ziehen Sie eine neue Linie."),
        QStringLiteral("Ziehen Sie eine Linie den Körper entlang, von Ende zu Ende, um dort zu lesen."),
        QStringLiteral("Leertaste: eine Linie mit der Tastatur setzen"),
        QStringLiteral("Linie: Pfeiltasten bewegen ein Ende (mit Umschalt in kleinen Schritten), Leertaste wechselt "
                       "das Ende, Eingabe liest entlang der Linie, Esc beendet."),
        QStringLiteral("Foto eines Widerstands lesen: Strg+O, ein Foto einfügen (Strg+V) oder auf das Fenster "
                       "ziehen."),
        QStringLiteral("Ende %1 bei x %2, y %3"),
        QStringLiteral("Andersherum gelesen ergeben die Ringe keinen Farbcode."),
        QStringLiteral("Foto eines Widerstands öffnen"),
        QStringLiteral("Fotos (*.jpg *.jpeg *.png);;Alle Dateien (*)"),
        QStringLiteral("Das Foto ließ sich nicht auswerten (%1)."),
        QStringLiteral("Der Widerstand ist auf dem Foto klein, seine Ringe nur wenige Pixel breit: Gehen Sie für "
                       "eine sichere Lesart näher heran."),
        QStringLiteral("Das Foto ist unscharf, die Ränder der Ringe verschwimmen: Halten Sie die Kamera für eine "
                       "sichere Lesart still."),
    },
    {
        QStringLiteral("Photo – Zintabel"),
        QStringLiteral("Photo of the resistor"),
        QStringLiteral("Drag a line along the body, end to end, to read it there. With the keyboard: Space places a "
                       "line; the arrow keys move one end, with Shift in small steps; Space switches ends; Return "
                       "reads along the line."),
        QStringLiteral("Rings"),
        QStringLiteral("Ring"),
        QStringLiteral("Colour"),
        QStringLiteral("Measured"),
        QStringLiteral("Colour table"),
        QStringLiteral("Readings"),
        QStringLiteral("Readings (choose with Up, Down or 1 to 3)"),
        QStringLiteral("Reading"),
        QStringLiteral("Alternative %1"),
        QStringLiteral(": "),
        QStringLiteral("%1% likely"),
        QStringLiteral("under 1% likely"),
        QStringLiteral("certain"),
        QStringLiteral("please check"),
        QStringLiteral("tolerance ring not seen; gold (+-\u00a05%) assumed"),
        QStringLiteral("not seen"),
        QStringLiteral("Open photo…"),
        QStringLiteral("Turn round"),
        QStringLiteral("Apply"),
        QStringLiteral("Close"),
        QStringLiteral("Open another photo (Ctrl+O)"),
        QStringLiteral("Read the rings from the other end (Ctrl+R)"),
        QStringLiteral("Use the chosen reading in the main window (Return)"),
        QStringLiteral("Close without a change (Esc)"),
        QStringLiteral("Reading the photo…"),
        QStringLiteral("Body found in the wrong place? Drag a line along it, end to end."),
        QStringLiteral("Read along the line you drew. To read elsewhere, drag another line."),
        QStringLiteral("Drag a line along the body, end to end, to read it there."),
        QStringLiteral("Space: place a line with the keyboard"),
        QStringLiteral("Line: the arrow keys move one end (with Shift in small steps), Space switches ends, Return "
                       "reads along the line, Esc leaves."),
        QStringLiteral("Read a photo of a resistor: Ctrl+O, paste one (Ctrl+V) or drop it on this window."),
        QStringLiteral("End %1 at x %2, y %3"),
        QStringLiteral("Read from the other end, the rings give no colour code."),
        QStringLiteral("Open a photo of a resistor"),
        QStringLiteral("Photos (*.jpg *.jpeg *.png);;All files (*)"),
        QStringLiteral("The photo could not be read (%1)."),
        QStringLiteral("The resistor is small in the photo, its rings a few pixels wide: come closer for a sure "
                       "reading."),
        QStringLiteral("The photo is blurred, the rings’ edges soft: hold the camera still for a sure reading."),
    },
    {
        QStringLiteral("Photo – Zintabel"),
        QStringLiteral("Photo de la résistance"),
        QStringLiteral("Tracez une ligne le long du corps, d’un bout à l’autre, pour y lire. Au clavier\u00a0: Espace "
                       "place une ligne\u00a0; les flèches déplacent une extrémité, avec Maj par petits pas\u00a0; "
                       "Espace change d’extrémité\u00a0; Entrée lit le long de la ligne."),
        QStringLiteral("Anneaux"),
        QStringLiteral("Anneau"),
        QStringLiteral("Couleur"),
        QStringLiteral("Mesurée"),
        QStringLiteral("Table des couleurs"),
        QStringLiteral("Lectures"),
        QStringLiteral("Lectures (choisir avec ↑/↓ ou 1 à 3)"),
        QStringLiteral("Lecture"),
        QStringLiteral("Variante %1"),
        QStringLiteral("\u00a0: "),
        QStringLiteral("probabilité %1\u00a0%"),
        QStringLiteral("probabilité inférieure à 1\u00a0%"),
        QStringLiteral("fiable"),
        QStringLiteral("à vérifier"),
        QStringLiteral("anneau de tolérance non détecté, or (+-\u00a05%) supposé"),
        QStringLiteral("non détecté"),
        QStringLiteral("Ouvrir une photo…"),
        QStringLiteral("Retourner"),
        QStringLiteral("Appliquer"),
        QStringLiteral("Fermer"),
        QStringLiteral("Ouvrir une autre photo (Ctrl+O)"),
        QStringLiteral("Lire les anneaux dans l’autre sens (Ctrl+R)"),
        QStringLiteral("Reporter la lecture choisie dans la fenêtre principale (Entrée)"),
        QStringLiteral("Fermer sans rien changer (Échap)"),
        QStringLiteral("Lecture de la photo…"),
        QStringLiteral("Corps mal détecté\u00a0? Tracez une ligne le long du corps, d’un bout à l’autre."),
        QStringLiteral("Lu le long de la ligne tracée. Pour lire ailleurs, tracez une autre ligne."),
        QStringLiteral("Tracez une ligne le long du corps, d’un bout à l’autre, pour y lire."),
        QStringLiteral("Espace\u00a0: placer une ligne au clavier"),
        QStringLiteral("Ligne\u00a0: les flèches déplacent une extrémité (avec Maj par petits pas), Espace change "
                       "d’extrémité, Entrée lit le long de la ligne, Échap quitte."),
        QStringLiteral("Lire la photo d’une résistance\u00a0: Ctrl+O, la coller (Ctrl+V) ou la déposer sur cette "
                       "fenêtre."),
        QStringLiteral("Extrémité %1 à x %2, y %3"),
        QStringLiteral("Lus dans l’autre sens, les anneaux ne donnent aucun code couleur."),
        QStringLiteral("Ouvrir la photo d’une résistance"),
        QStringLiteral("Photos (*.jpg *.jpeg *.png);;Tous les fichiers (*)"),
        QStringLiteral("La photo n’a pas pu être analysée (%1)."),
        QStringLiteral("La résistance est petite sur la photo, ses anneaux larges de quelques pixels : "
                       "rapprochez-vous pour une lecture fiable."),
        QStringLiteral("La photo est floue, les bords des anneaux sont estompés : tenez l’appareil immobile "
                       "pour une lecture fiable."),
    },
}};

// A number with its thousands grouped as each language writes them: 30 000 with a narrow no-break space
// in German and French, 30,000 in English.
QString Grouped(int number, int language)
{
    // QString::number writes bare digits whatever the locale, so the marks put in below are the
    // only ones. The number must not be negative: a minus sign would be counted as a digit, and
    // -100 would become "-,100".
    QString digits = QString::number(number);
    // The narrow space is a no-break one, so a line of text can't wrap in the middle of a number.
    const QString mark = language == 1 ? QStringLiteral(",") : QStringLiteral("\u202f");
    // Works from the right end to the left, because an insertion shifts only what stands after it
    // and the positions still to come stay right. 1234567 has 7 digits: a mark goes in at 4,
    // giving 1234,567, then at 1, giving 1,234,567, and -2 ends the loop. The test is at > 0, not
    // >= 0, so that 300, which starts at 0, gets no mark in front.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, mark);
    return digits;
}

// Makes a language number fit to index the three languages. Despite the name it does not go to the
// nearest end of the range: whatever lies outside 0 to 2 becomes 1, English.
int Clamped(int language)
{
    // 0, 1 and 2 pass unchanged, while -1 and 3 both give 1. The negative test matters because the
    // callers cast the result to std::size_t, where -1 would turn into a huge index.
    return language >= 0 && language < 3 ? language : 1;
}

// Picks one of the texts given in the order German, English, French, the same order as the
// table's. It serves the sentences written out beside the case they belong to, which have no entry
// in PhotoTexts. Placeholders such as %1 come back untouched, for the caller to fill.
template <typename... Texts> QString In(int language, const Texts&... texts)
{
    // A fourth text would not compile, but a missing one would: the array's last places would then
    // hold empty strings, and that language would show nothing. Each call must therefore pass all
    // three.
    const std::array<QString, 3> all{texts...};
    // Returned as a copy, since the array ends with the call. QString shares its data, so this
    // does not duplicate the characters.
    return all[static_cast<std::size_t>(Clamped(language))];
}

// How many rings the body shows, none, one or more, and what Zintabel can show.
QString RingCountText(int rings, int language)
{
    // The second half of the sentence, common to the three cases below. It brings its own
    // semicolon, and in French the no-break space before it, so the first halves must end without
    // punctuation or a space.
    const QString shows
        = In(language, QStringLiteral("; ein Widerstand, den Zintabel darstellen kann, hat 4, 5 oder 6."),
            QStringLiteral("; Zintabel shows resistors with 4, 5 or 6 rings."),
            QStringLiteral("\u00a0; Zintabel n’affiche que des résistances à 4, 5 ou 6 anneaux."));
    // None and one have wording of their own, because the sentence with %1 is in the plural in
    // each language.
    if (rings == 0)
        return In(language, QStringLiteral("Auf dem Körper ist kein Ring zu sehen"), QStringLiteral("No rings visible"),
                   QStringLiteral("Le corps ne porte aucun anneau visible"))
            + shows;
    if (rings == 1)
        return In(language, QStringLiteral("Auf dem Körper ist ein Ring zu sehen"),
                   QStringLiteral("Only one ring visible"), QStringLiteral("Le corps ne porte qu’un anneau visible"))
            + shows;
    // The number goes into the first half before the second is joined on. With rings = 3 in
    // English this gives "3 rings visible; Zintabel shows resistors with 4, 5 or 6 rings." The
    // count is not checked here: deciding that it is a problem is left to the caller.
    return In(language, QStringLiteral("Auf dem Körper sind %1 Ringe zu sehen"), QStringLiteral("%1 rings visible"),
               QStringLiteral("Le corps porte %1 anneaux visibles"))
               .arg(rings)
        + shows;
}

} // namespace

// Gives a reference into the constant table, so nothing is copied and the texts outlive the
// caller's use of them during the run. A language number outside the table gives the English
// texts.
const PhotoTexts& PhotoTextsIn(int language)
{
    return kTexts[static_cast<std::size_t>(Clamped(language))];
}

// Words for why a photo's file could not be used, empty when there is no problem. Only the
// TooLarge case looks at the photo's size; the others go by the problem alone. The switch has no
// default, so a compiler that warns about unhandled enumerators can point here when one is added.
QString FileProblemText(const LoadedPhoto& photo, int language)
{
    switch (photo.problem) {
    case PhotoFileProblem::None:
        return {};
    case PhotoFileProblem::Missing:
        return In(language, QStringLiteral("Die Datei ist nicht vorhanden."),
            QStringLiteral("The file does not exist."), QStringLiteral("Le fichier n’existe pas."));
    case PhotoFileProblem::NotReadable:
        return In(language, QStringLiteral("Die Datei kann nicht gelesen werden."),
            QStringLiteral("The file cannot be read."), QStringLiteral("Le fichier ne peut pas être lu."));
    case PhotoFileProblem::NotAnImage:
        return In(language, QStringLiteral("Das ist kein Bild, das sich lesen lässt (JPEG oder PNG)."),
            QStringLiteral("This is not an image that can be read (JPEG or PNG)."),
            QStringLiteral("Ce n’est pas une image lisible (JPEG ou PNG)."));
    // All three strings are replaced in one pass: %1 is the width, %2 the height, %3 the longest
    // side allowed. They are passed as grouped text, as plain integers would come out without
    // marks: 30000 by 4000 reads "30,000 × 4,000" in English. The side limit follows kLongestSide,
    // but the 200 megapixels are written into the sentences, so a change to that limit means
    // editing each language.
    case PhotoFileProblem::TooLarge:
        return In(language,
            QStringLiteral("Das Bild hat %1 × %2 Pixel; gelesen werden höchstens 200 Megapixel und %3 Pixel "
                           "je Seite."),
            QStringLiteral("The image has %1 × %2 pixels; the limit is 200 megapixels and %3 pixels per side."),
            QStringLiteral("L’image a %1 × %2 pixels\u00a0; la limite est de 200 mégapixels et de %3 pixels par côté."))
            .arg(Grouped(photo.size.width(), language), Grouped(photo.size.height(), language),
                Grouped(kLongestSide, language));
    case PhotoFileProblem::CutShort:
        return In(language, QStringLiteral("Die JPEG-Datei ist unvollständig."),
            QStringLiteral("The JPEG file is incomplete."), QStringLiteral("Le fichier JPEG est tronqué."));
    case PhotoFileProblem::Undecodable:
        return In(language, QStringLiteral("Das Bild lässt sich nicht lesen."),
            QStringLiteral("The image cannot be read."), QStringLiteral("L’image ne peut pas être lue."));
    }
    // Reached only by a value that matches no case; the empty text then reads to the caller just
    // like None.
    return {};
}

// Fetches the hint on taking a better photo from the table, or an empty text when there is none to
// give. It looks at the advice only, not at the reading's problem, so a caller can ask for it
// whether or not the reading succeeded.
QString AdviceText(const PhotoReading& reading, int language)
{
    switch (reading.advice) {
    case PhotoAdvice::ComeCloser:
        return PhotoTextsIn(language).comeCloser;
    case PhotoAdvice::HoldStill:
        return PhotoTextsIn(language).holdStill;
    case PhotoAdvice::None:
        break;
    }
    return {};
}

// Words for why a photo gave no usable reading, empty when there is no problem. Like the file
// problems, each sentence is complete in itself and can be shown as it stands.
QString ReadingProblemText(const PhotoReading& reading, int language)
{
    switch (reading.problem) {
    case PhotoProblem::None:
        return {};
    case PhotoProblem::TooSmall:
        return In(language, QStringLiteral("Kein Widerstand gefunden: Das Bild ist zu klein."),
            QStringLiteral("No resistor found: the image is too small."),
            QStringLiteral("Aucune résistance trouvée\u00a0: l’image est trop petite."));
    case PhotoProblem::NothingStandsOut:
        return In(language, QStringLiteral("Kein Widerstand gefunden: Nichts hebt sich vom Hintergrund ab."),
            QStringLiteral("No resistor found: nothing stands out from the background."),
            QStringLiteral("Aucune résistance trouvée\u00a0: rien ne se détache du fond."));
    case PhotoProblem::MoreThanOne:
        return In(language, QStringLiteral("Mehr als ein Widerstand gefunden: Das Foto muss genau einen zeigen."),
            QStringLiteral("More than one resistor found: the photo must show only one."),
            QStringLiteral("Plus d’une résistance trouvée\u00a0: la photo ne doit en montrer qu’une."));
    // Narrower than NothingStandsOut: the sentence speaks of the missing long, round shape, not of
    // a photo in which nothing differs from its background.
    case PhotoProblem::NoBodyShape:
        return In(language,
            QStringLiteral("Kein Widerstand gefunden: Kein länglicher, runder Körper hebt sich vom Hintergrund ab."),
            QStringLiteral("No resistor found: nothing long and round stands out from the background."),
            QStringLiteral("Aucune résistance trouvée\u00a0: aucun corps allongé ne se détache du fond."));
    // The number of rings is taken from the bands in the reading, so they must still be there when
    // the text is made. An empty list is a valid case and gives the wording for no rings.
    case PhotoProblem::RingCount:
        return RingCountText(static_cast<int>(reading.bands.size()), language);
    case PhotoProblem::NoCode:
        return In(language, QStringLiteral("Die Ringe ergeben keinen Farbcode."),
            QStringLiteral("The rings give no colour code."),
            QStringLiteral("Les anneaux ne donnent aucun code couleur."));
    }
    // As with the file problems, a value outside the cases above ends in an empty text.
    return {};
}
