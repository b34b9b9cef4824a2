// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of writing that hold for every text of the window and the photo window, in each language,
// checked over all of them rather than sentence by sentence: French sets a no-break space before ":",
// ";", "?" and "!"; English sets none before "%" or "…"; a sentence for the ear begins with a capital
// letter; a count of rings is singular for one and says none for nought.

#include "FormDriver.h"
#include "PhotoTexts.h"

#include <QLabel>
#include <QRegularExpression>

namespace {

QStringList PhotoWindowTexts(int language)
{
    const PhotoTexts& t = PhotoTextsIn(language);
    QStringList texts{t.title, t.photoName, t.photoHelp, t.ringsName, t.ringColumn, t.colourColumn, t.measuredColumn,
        t.tableColumn, t.readingsName, t.readingsLabel, t.reading, t.alternative,
        t.reading + t.colon + QStringLiteral("47 kOhm"), t.likelihood, t.belowOnePercent, t.sure, t.pleaseCheck, t.open,
        t.turnRound, t.apply, t.close, t.openKeys, t.turnRoundKeys, t.applyKeys, t.closeKeys, t.busy, t.lineHint,
        t.lineReadHint, t.noBodyHint, t.photoKeys, t.lineKeys, t.photoWay, t.toleranceUnseen, t.notSeen, t.lineEnd,
        t.noOtherEnd, t.openTitle, t.readerFailed};
    for (const PhotoFileProblem problem :
        {PhotoFileProblem::Missing, PhotoFileProblem::NotReadable, PhotoFileProblem::NotAnImage,
            PhotoFileProblem::TooLarge, PhotoFileProblem::CutShort, PhotoFileProblem::Undecodable}) {
        LoadedPhoto photo;
        photo.problem = problem;
        photo.size = QSize(40000, 300);
        texts << FileProblemText(photo, language);
    }
    for (const PhotoProblem problem : {PhotoProblem::TooSmall, PhotoProblem::NothingStandsOut,
             PhotoProblem::MoreThanOne, PhotoProblem::NoBodyShape, PhotoProblem::NoCode}) {
        PhotoReading reading;
        reading.problem = problem;
        texts << ReadingProblemText(reading, language);
    }
    return texts;
}

// What the body shows, in words, for this many rings.
QString RingCountText(int rings, int language)
{
    PhotoReading reading;
    reading.problem = PhotoProblem::RingCount;
    reading.bands.resize(static_cast<std::size_t>(rings));
    return ReadingProblemText(reading, language);
}

} // namespace

class TextRulesTest : public FormTestCase {
    Q_OBJECT

    // Every text the main window writes and says about a part, for several parts: the tooltips of the
    // readout, the value box and the rings, and what a screen reader gets as names and descriptions.
    void CollectWindowTexts(QStringList& written, QStringList& spoken) const
    {
        for (const char* value : {"4,7k", "4,8k", "1,12M", "221", "0,47", "30M"}) {
            ui->Type(Local(QString::fromLatin1(value)));
            QTest::keyClick(ui->ValueBox(), Qt::Key_Return);
            const auto* readout = ui->form->findChild<QLabel*>(QStringLiteral("OutValues"));
            written << ui->ToolTip(readout).split(u'\n') << ui->ToolTip(ui->ValueBox()).split(u'\n');
            for (int band = 0; band < 6; ++band)
                written << ui->Resistance()->Stripe(band)->toolTip();
            spoken << readout->accessibleName() << readout->accessibleDescription()
                   << ui->ValueBox()->accessibleDescription();
        }
    }

private slots:
    void rulesHold_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("German") << 0;
        QTest::newRow("English") << 1;
        QTest::newRow("French") << 2;
    }

    void rulesHold()
    {
        QFETCH(int, language);
        ui->Choose("InpLanguage", language);
        QStringList written = PhotoWindowTexts(language), spoken;
        CollectWindowTexts(written, spoken);
        written.removeAll(QString());
        QVERIFY(written.size() > 80);
        static const QRegularExpression placeholder(QStringLiteral("%\\d"));
        for (QString& text : written)
            text.replace(placeholder, QStringLiteral("12")); // as the texts are shown

        // French: a no-break space before high punctuation, and never a plain one.
        static const QRegularExpression frenchFault(QStringLiteral("[^\u00a0\u202f][:;?!]"));
        // English: nothing between a number and "%", nor before an ellipsis.
        static const QRegularExpression englishFault(QStringLiteral("\\s[%\u2026]"));
        for (const QString& text : std::as_const(written)) {
            if (language == 2)
                QVERIFY2(!frenchFault.match(text).hasMatch(), qPrintable(text));
            if (language == 1)
                QVERIFY2(!englishFault.match(text).hasMatch(), qPrintable(text));
        }

        static const QRegularExpression lowerAfterStop(QStringLiteral("\\.\\s+\\p{Ll}"));
        for (const QString& text : std::as_const(spoken))
            QVERIFY2(!lowerAfterStop.match(text).hasMatch(), qPrintable(text));

        const QString none = RingCountText(0, language), one = RingCountText(1, language),
                      three = RingCountText(3, language);
        const QStringList words[] = {{"kein Ring", "ein Ring", "3 Ringe"}, {"No rings", "one ring", "3 rings"},
            {"aucun anneau", "un anneau", "3 anneaux"}};
        QVERIFY2(none.contains(words[language][0]), qPrintable(none));
        QVERIFY2(one.contains(words[language][1]), qPrintable(one));
        QVERIFY2(three.contains(words[language][2]), qPrintable(three));
    }
};

QTEST_MAIN(TextRulesTest)
#include "TextRulesTest.moc"
