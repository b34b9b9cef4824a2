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
        QStringLiteral("Lesart"),
        QStringLiteral("Alternative %1"),
        QStringLiteral("sicher"),
        QStringLiteral("bitte prüfen"),
        QStringLiteral("Foto öffnen …"),
        QStringLiteral("Umdrehen"),
        QStringLiteral("Übernehmen"),
        QStringLiteral("Schließen"),
        QStringLiteral("Das Foto wird gelesen …"),
        QStringLiteral("Falsch gefunden? Ziehen Sie eine Linie den Körper entlang, von Ende zu Ende."),
        QStringLiteral("Ende %1 bei %2, %3"),
        QStringLiteral("Vom anderen Ende gelesen ergeben die Ringe keinen Code."),
        QStringLiteral("Foto eines Widerstands öffnen"),
        QStringLiteral("Fotos (*.jpg *.jpeg *.png);;Alle Dateien (*)"),
        QStringLiteral("Übernommen."),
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
        QStringLiteral("Reading"),
        QStringLiteral("Alternative %1"),
        QStringLiteral("sure"),
        QStringLiteral("please check"),
        QStringLiteral("Open photo …"),
        QStringLiteral("Turn round"),
        QStringLiteral("Apply"),
        QStringLiteral("Close"),
        QStringLiteral("Reading the photo …"),
        QStringLiteral("Found wrongly? Drag a line along the body, end to end."),
        QStringLiteral("End %1 at %2, %3"),
        QStringLiteral("Read from the other end, the rings give no code."),
        QStringLiteral("Open a photo of a resistor"),
        QStringLiteral("Photos (*.jpg *.jpeg *.png);;All files (*)"),
        QStringLiteral("Applied."),
        QStringLiteral("The photo could not be read (%1)."),
    },
    {
        QStringLiteral("Zintabel – Photo"),
        QStringLiteral("Photo de la résistance"),
        QStringLiteral("Tracez une ligne le long du corps, d’un bout à l’autre. Au clavier : les flèches déplacent "
                       "une extrémité, avec Maj par petits pas ; Espace change d’extrémité."),
        QStringLiteral("Anneaux"),
        QStringLiteral("Anneau"),
        QStringLiteral("Couleur"),
        QStringLiteral("Mesurée"),
        QStringLiteral("Table des couleurs"),
        QStringLiteral("Lectures"),
        QStringLiteral("Lecture"),
        QStringLiteral("Variante %1"),
        QStringLiteral("sûr"),
        QStringLiteral("à vérifier"),
        QStringLiteral("Ouvrir une photo …"),
        QStringLiteral("Retourner"),
        QStringLiteral("Appliquer"),
        QStringLiteral("Fermer"),
        QStringLiteral("Lecture de la photo …"),
        QStringLiteral("Mal trouvé ? Tracez une ligne le long du corps, d’un bout à l’autre."),
        QStringLiteral("Extrémité %1 à %2, %3"),
        QStringLiteral("Lus depuis l’autre bout, les anneaux ne donnent aucun code."),
        QStringLiteral("Ouvrir la photo d’une résistance"),
        QStringLiteral("Photos (*.jpg *.jpeg *.png);;Tous les fichiers (*)"),
        QStringLiteral("Appliqué."),
        QStringLiteral("La photo n’a pas pu être analysée (%1)."),
    },
}};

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
        return In(language, QStringLiteral("Die Datei gibt es nicht."), QStringLiteral("The file does not exist."),
            QStringLiteral("Le fichier n’existe pas."));
    case PhotoFileProblem::NotReadable:
        return In(language, QStringLiteral("Die Datei kann nicht gelesen werden."),
            QStringLiteral("The file cannot be read."), QStringLiteral("Le fichier ne peut pas être lu."));
    case PhotoFileProblem::NotAnImage:
        return In(language, QStringLiteral("Das ist kein Bild, das sich lesen lässt (JPEG oder PNG)."),
            QStringLiteral("This is not an image that can be read (JPEG or PNG)."),
            QStringLiteral("Ce n’est pas une image lisible (JPEG ou PNG)."));
    case PhotoFileProblem::TooLarge:
        return In(language,
            QStringLiteral("Das Bild hat %1 × %2 Pixel; gelesen werden höchstens 200 Megapixel und 30000 Pixel "
                           "je Seite."),
            QStringLiteral("The image has %1 × %2 pixels; at most 200 megapixels and 30000 pixels a side are read."),
            QStringLiteral("L’image a %1 × %2 pixels ; au plus 200 mégapixels et 30000 pixels par côté sont lus."))
            .arg(photo.size.width())
            .arg(photo.size.height());
    case PhotoFileProblem::CutShort:
        return In(language, QStringLiteral("Die JPEG-Datei ist unvollständig."),
            QStringLiteral("The JPEG file is cut short."), QStringLiteral("Le fichier JPEG est tronqué."));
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
            QStringLiteral("Aucune résistance trouvée : l’image est trop petite."));
    case PhotoProblem::NothingStandsOut:
        return In(language, QStringLiteral("Kein Widerstand gefunden: Nichts hebt sich vom Hintergrund ab."),
            QStringLiteral("No resistor found: nothing stands out from the background."),
            QStringLiteral("Aucune résistance trouvée : rien ne se détache du fond."));
    case PhotoProblem::MoreThanOne:
        return In(language, QStringLiteral("Mehr als ein Widerstand gefunden: Das Foto muss genau einen zeigen."),
            QStringLiteral("More than one resistor found: the photo must show one."),
            QStringLiteral("Plus d’une résistance trouvée : la photo doit n’en montrer qu’une."));
    case PhotoProblem::NoBodyShape:
        return In(language,
            QStringLiteral("Kein Widerstand gefunden: Nichts Langes und Rundes hebt sich vom Hintergrund ab."),
            QStringLiteral("No resistor found: nothing long and round stands out from the background."),
            QStringLiteral("Aucune résistance trouvée : rien de long et rond ne se détache du fond."));
    case PhotoProblem::RingCount:
        return RingsSeen(static_cast<int>(reading.bands.size()), language)
            + In(language, QStringLiteral("; ein Widerstand, den Zintabel darstellen kann, hat 4, 5 oder 6."),
                QStringLiteral("; a resistor Zintabel can show has 4, 5 or 6."),
                QStringLiteral("\u00a0; une résistance que Zintabel peut afficher en a 4, 5 ou 6."));
    case PhotoProblem::NoCode:
        return In(language, QStringLiteral("Die Ringe ergeben keinen Farbcode."),
            QStringLiteral("The rings give no colour code."),
            QStringLiteral("Les anneaux ne donnent aucun code de couleurs."));
    }
    return {};
}
