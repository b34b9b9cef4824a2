// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PhotoTexts.h"

#include <array>

namespace {

const std::array<PhotoTexts, 3> kTexts{{
    {
        QStringLiteral("Zintabel – Foto"),
        QStringLiteral("Foto des Widerstands"),
        QStringLiteral("Ziehen Sie eine Linie den Körper entlang, von Ende zu Ende. Mit der Tastatur: Pfeiltasten "
                       "bewegen ein Ende, Umschalt mit Pfeiltaste in kleinen Schritten, Leertaste wechselt das Ende."),
        QStringLiteral("Ringe"),
        QStringLiteral("Ring"),
        QStringLiteral("Farbe"),
        QStringLiteral("Gemessen"),
        QStringLiteral("Farbtabelle"),
        QStringLiteral("Lesarten"),
        QStringLiteral("Lesarten (wählen mit Auf, Ab oder 1 bis 3)"),
        QStringLiteral("Lesart"),
        QStringLiteral("Alternative %1"),
        QStringLiteral(": "),
        QStringLiteral("%1\u00a0% wahrscheinlich"),
        QStringLiteral("unter 1\u00a0% wahrscheinlich"),
        QStringLiteral("sicher"),
        QStringLiteral("bitte prüfen"),
        QStringLiteral("Toleranzring nicht zu sehen, übernommen wird Gold (+-\u00a05%)"),
        QStringLiteral("nicht zu sehen"),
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
        QStringLiteral("Ende %1 bei x %2, y %3"),
        QStringLiteral("Andersherum gelesen ergeben die Ringe keinen Farbcode."),
        QStringLiteral("Foto eines Widerstands öffnen"),
        QStringLiteral("Fotos (*.jpg *.jpeg *.png);;Alle Dateien (*)"),
        QStringLiteral("Das Foto ließ sich nicht auswerten (%1)."),
    },
    {
        QStringLiteral("Zintabel – Photo"),
        QStringLiteral("Photo of the resistor"),
        QStringLiteral("Drag a line along the body, end to end. With the keyboard: the arrow keys move one end, "
                       "with Shift in small steps; Space switches ends."),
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
        QStringLiteral("tolerance ring not seen, gold (+-\u00a05%) is taken"),
        QStringLiteral("not seen"),
        QStringLiteral("Open photo…"),
        QStringLiteral("Turn round"),
        QStringLiteral("Apply"),
        QStringLiteral("Close"),
        QStringLiteral("Open another photo (Ctrl+O)"),
        QStringLiteral("Read the rings from the other end (Ctrl+R)"),
        QStringLiteral("Put the chosen reading into the main window (Return)"),
        QStringLiteral("Close without a change (Esc)"),
        QStringLiteral("Reading the photo…"),
        QStringLiteral("Body found in the wrong place? Drag a line along it, end to end."),
        QStringLiteral("End %1 at x %2, y %3"),
        QStringLiteral("Read from the other end, the rings give no colour code."),
        QStringLiteral("Open a photo of a resistor"),
        QStringLiteral("Photos (*.jpg *.jpeg *.png);;All files (*)"),
        QStringLiteral("The photo could not be read (%1)."),
    },
    {
        QStringLiteral("Zintabel – Photo"),
        QStringLiteral("Photo de la résistance"),
        QStringLiteral("Tracez une ligne le long du corps, d’un bout à l’autre. Au clavier\u00a0: les flèches "
                       "déplacent une extrémité, avec Maj par petits pas\u00a0; Espace change d’extrémité."),
        QStringLiteral("Anneaux"),
        QStringLiteral("Anneau"),
        QStringLiteral("Couleur"),
        QStringLiteral("Mesurée"),
        QStringLiteral("Table des couleurs"),
        QStringLiteral("Lectures"),
        QStringLiteral("Lectures (choisir avec Haut, Bas ou 1 à 3)"),
        QStringLiteral("Lecture"),
        QStringLiteral("Variante %1"),
        QStringLiteral("\u00a0: "),
        QStringLiteral("probabilité %1\u00a0%"),
        QStringLiteral("probabilité inférieure à 1\u00a0%"),
        QStringLiteral("fiable"),
        QStringLiteral("à vérifier"),
        QStringLiteral("anneau de tolérance invisible, l’or (+-\u00a05%) sera appliqué"),
        QStringLiteral("invisible"),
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
        QStringLiteral("Extrémité %1 à x %2, y %3"),
        QStringLiteral("Lus dans l’autre sens, les anneaux ne donnent aucun code couleur."),
        QStringLiteral("Ouvrir la photo d’une résistance"),
        QStringLiteral("Photos (*.jpg *.jpeg *.png);;Tous les fichiers (*)"),
        QStringLiteral("La photo n’a pas pu être analysée (%1)."),
    },
}};

// A number with its thousands grouped as each language writes them: 30 000 with a narrow no-break space
// in German and French, 30,000 in English.
QString Grouped(int number, int language)
{
    QString digits = QString::number(number);
    const QString mark = language == 1 ? QStringLiteral(",") : QStringLiteral("\u202f");
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, mark);
    return digits;
}

int Clamped(int language)
{
    return language >= 0 && language < 3 ? language : 1;
}

template <typename... Texts> QString In(int language, const Texts&... texts)
{
    const std::array<QString, 3> all{texts...};
    return all[static_cast<std::size_t>(Clamped(language))];
}

// How many rings the body shows: none, one or more.
QString RingsSeen(int rings, int language)
{
    if (rings == 0)
        return In(language, QStringLiteral("Auf dem Körper ist kein Ring zu sehen"),
            QStringLiteral("The body shows no rings"), QStringLiteral("Le corps ne montre aucun anneau"));
    if (rings == 1)
        return In(language, QStringLiteral("Auf dem Körper ist ein Ring zu sehen"),
            QStringLiteral("The body shows one ring"), QStringLiteral("Le corps montre un anneau"));
    return In(language, QStringLiteral("Auf dem Körper sind %1 Ringe zu sehen"),
        QStringLiteral("The body shows %1 rings"), QStringLiteral("Le corps montre %1 anneaux"))
        .arg(rings);
}

} // namespace

const PhotoTexts& PhotoTextsIn(int language)
{
    return kTexts[static_cast<std::size_t>(Clamped(language))];
}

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
    case PhotoFileProblem::TooLarge:
        return In(language,
            QStringLiteral("Das Bild hat %1 × %2 Pixel; gelesen werden höchstens 200 Megapixel und %3 Pixel "
                           "je Seite."),
            QStringLiteral("The image has %1 × %2 pixels; at most 200 megapixels and %3 pixels a side are read."),
            QStringLiteral("L’image a %1 × %2 pixels\u00a0; au plus 200 mégapixels et %3 pixels par côté sont lus."))
            .arg(Grouped(photo.size.width(), language), Grouped(photo.size.height(), language),
                Grouped(kLongestSide, language));
    case PhotoFileProblem::CutShort:
        return In(language, QStringLiteral("Die JPEG-Datei ist unvollständig."),
            QStringLiteral("The JPEG file is incomplete."), QStringLiteral("Le fichier JPEG est tronqué."));
    case PhotoFileProblem::Undecodable:
        return In(language, QStringLiteral("Das Bild lässt sich nicht lesen."),
            QStringLiteral("The image cannot be read."), QStringLiteral("L’image ne peut pas être lue."));
    }
    return {};
}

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
            QStringLiteral("More than one resistor found: the photo must show one."),
            QStringLiteral("Plus d’une résistance trouvée\u00a0: la photo ne doit en montrer qu’une."));
    case PhotoProblem::NoBodyShape:
        return In(language,
            QStringLiteral("Kein Widerstand gefunden: Kein länglicher, runder Körper hebt sich vom Hintergrund ab."),
            QStringLiteral("No resistor found: nothing long and round stands out from the background."),
            QStringLiteral("Aucune résistance trouvée\u00a0: aucun corps allongé ne se détache du fond."));
    case PhotoProblem::RingCount:
        return RingsSeen(static_cast<int>(reading.bands.size()), language)
            + In(language, QStringLiteral("; ein Widerstand, den Zintabel darstellen kann, hat 4, 5 oder 6."),
                QStringLiteral("; a resistor Zintabel can show has 4, 5 or 6."),
                QStringLiteral("\u00a0; une résistance que Zintabel peut afficher en a 4, 5 ou 6."));
    case PhotoProblem::NoCode:
        return In(language, QStringLiteral("Die Ringe ergeben keinen Farbcode."),
            QStringLiteral("The rings give no colour code."),
            QStringLiteral("Les anneaux ne donnent aucun code couleur."));
    }
    return {};
}
