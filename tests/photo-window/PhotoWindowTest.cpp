// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The photo window driven as a user drives it: photos pasted, picked with Ctrl+O and dropped; readings
// chosen with Up, Down and 1 to 3, turned with Ctrl+R and taken with Return; the body placed with a
// dragged line and with the keyboard; bad photos told in the window's language.

#include "FormDriver.h"
#include "LeaksCheckedAtEndOfMain.h"
#include "PhotoCanvas.h"
#include "PhotoTexts.h"
#include "RenderedPhoto.h"
#include "TAnnouncer.h"
#include "TPhotoIntake.h"
#include "TPhotoWindow.h"
#include "ValueDescription.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileDialog>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUrl>

namespace {

// The enumerators convert to the plain integers that the renderer and ColourName take, counting
// from Black = 0. Black to White thus equal their digits in the colour code (Yellow is 4, Violet
// 7), with Gold 10 and Silver 11 after them, so the order must not change.
enum Colour { Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White, Gold, Silver };

// A clean photo of one resistor with these rings, ring 1 on the left.
QImage Photo(std::vector<std::int32_t> colours, Shot shot = {})
{
    // The vector is moved into the scene, so it must not be used after this line.
    const cv::Mat rgb = RenderPhoto({std::move(colours), false}, shot);
    // The QImage made here merely points into the matrix's pixels, and these go when the function
    // returns; copy() gives the result memory of its own. The row length is passed because QImage
    // would otherwise assume rows padded to a multiple of four bytes, which would skew the picture
    // for some widths.
    return QImage(rgb.data, rgb.cols, rgb.rows, static_cast<qsizetype>(rgb.step), QImage::Format_RGB888).copy();
}

// The two centres lie 540 px apart across and 320 px apart down, about 628 px in all and so more
// than two body lengths of 260. The reader should meet two separate bodies, not one long one.
QImage TwoResistors()
{
    Shot shot;
    shot.bodyLength = 260;
    shot.centre = {360, 200};
    shot.second = cv::Point2d{900, 520};
    return Photo({Yellow, Violet, Red, Gold}, shot);
}

// A body length of 0 is how these tests ask for the bare background. The rings are still passed
// because Photo() needs some; the tests expect a reader to find nothing here, and also use the
// picture as an empty ground on which to place a line by keyboard.
QImage NoResistor()
{
    Shot shot;
    shot.bodyLength = 0;
    return Photo({Yellow, Violet, Red, Gold}, shot);
}

// The data of a drop from another program, fetched from it on every ask: this one answers only every other
// ask, as a busy program whose answer comes too late does.
class FetchedOnEveryAsk : public QMimeData {
public:
    // A QUrl can be made for a path without touching the file, so the photo need not be opened
    // here; it is read by whoever takes the drop.
    explicit FetchedOnEveryAsk(const QString& path)
        : FUrl(QUrl::fromLocalFile(path))
    { }
    // Both this and hasFormat() are overridden since nothing is ever stored in the base class,
    // which would otherwise report no formats. Neither counts as an ask: a window may look at the
    // formats as often as it likes without using up an answer.
    QStringList formats() const override { return {QStringLiteral("text/uri-list")}; }
    bool hasFormat(const QString& format) const override { return format == QStringLiteral("text/uri-list"); }

protected:
    // QMimeData::urls() gets its data through here, so a caller that uses the ordinary interface
    // is counted without knowing it.
    QVariant retrieveData(const QString& format, QMetaType) const override
    {
        // The counter goes up only when the format matches, as || stops at the first true operand.
        // Ask 1 gives 1 % 2 = 1 and is answered, ask 2 gives 0 and comes back empty, ask 3 is
        // answered again. Code that first checks the URLs and then fetches them a second time is
        // left with nothing.
        if (format != QStringLiteral("text/uri-list") || ++FAsks % 2 == 0)
            return {};
        // A list of variants is one of the forms QMimeData::urls() accepts for this format, so the
        // single URL is wrapped in one.
        return QVariantList{FUrl};
    }

private:
    QUrl FUrl;
    // Mutable because retrieveData() is const. It is not reset between events: the enter, move and
    // drop of one drag share the same count.
    mutable int FAsks = 0;
};

} // namespace

// Drives the real main window and checks what the photo window shows. Qt Test runs the private
// slots as tests, with init() and cleanup() around each test and each data row, and takes a test's
// rows from the slot of the same name ending in _data. A typical test hands in a photo with
// Paste(), Drop() or the file dialog, waits with WaitForReading(), then looks at Window() and,
// after Return or Esc, at the main window's resistor. The form is new for each run; the clipboard
// and the temporary folder outlive it.
class PhotoWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormDriver> ui;
    // One folder serves the whole run and is removed with the test object. Two rows that save
    // under the same name, as both "huge.png" rows do, write the file anew.
    QTemporaryDir folder;
    // Made on the form by init() and not deleted by this class. It is tied to the form of the
    // current test, so use it only between init() and cleanup().
    TPhotoIntake* intake = nullptr;

    // Null until a first photo has been asked for, which some tests use as proof that nothing was
    // opened. After closing, the window is still there but hidden, so tests ask isVisible() rather
    // than compare with null.
    TPhotoWindow* Window() const { return intake->Window(); }

    // QImage picks the format from the name's suffix: ".png" keeps the pixels exactly, ".jpg" goes
    // through lossy compression.
    QString Save(const QImage& image, const QString& name) const
    {
        const QString path = folder.filePath(name);
        // qFatal ends the whole run. QVERIFY would not do here, as it leaves the function with a
        // plain return and this one has to return a path.
        if (!image.save(path))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // Writes the bytes as they are, whatever the suffix says, which is how the tests get a text
    // file, an empty PNG and a JPEG that stops halfway.
    QString SaveBytes(const QByteArray& bytes, const QString& name) const
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        // write() returns the number of bytes taken, so a partial write is caught as well as a
        // failed one; for an empty array 0 equals 0 and passes. The file is closed as it goes out
        // of scope, before the caller can open the path.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // Presses Ctrl+O on the main window; the file dialog once it shows (Qt's own, which a test can fill in),
    // or null.
    QFileDialog* OpenFileDialog() const
    {
        // Must be set before the dialog is made. A native dialog has no child widgets, so neither
        // the name field nor the labels could be reached. The attribute holds for the whole
        // application and stays set for later tests.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        QTest::keyClick(ui->form.get(), Qt::Key_O, Qt::ControlModifier);
        QFileDialog* dialog = nullptr;
        // The condition also stores what it finds, so the pointer is filled in by the last poll. A
        // dialog that was found but never became visible within the patience still gives null,
        // hence the choice on the result of the wait and not on the pointer.
        return QTest::qWaitFor([&] { return (dialog = ui->form->findChild<QFileDialog*>()) && dialog->isVisible(); },
                   kWindowPatience)
            ? dialog
            : nullptr;
    }

    // Until the window shows the outcome of the photo last asked for.
    [[nodiscard]] bool WaitForReading() const
    {
        // Window() comes first because it is null before the first photo. With a window already
        // open the condition can hold at once, for the photo before; a test that must not mistake
        // the two first waits for the new reading to begin, as aSmallPartAsksToComeCloser() does.
        return QTest::qWaitFor(
            [this] { return Window() && Window()->isVisible() && !Window()->IsBusy(); }, kWindowPatience);
    }

    // The keyboard is put in the value box on purpose: that is where Ctrl+V normally means pasting
    // text, so the test also shows that an image in the clipboard goes to the photo window
    // instead. Nothing is returned; callers follow up with WaitForReading().
    void Paste(const QImage& image) const
    {
        QApplication::clipboard()->setImage(image);
        ui->ValueBox()->setFocus();
        QTest::keyClick(ui->ValueBox(), Qt::Key_V, Qt::ControlModifier);
    }

    // A drop as a window receives it: the drag enters, moves and is let go.
    static bool Drop(QWidget* target, const std::unique_ptr<QMimeData>& data)
    {
        // The events are sent directly and handled before sendEvent() returns, so no mouse or drag
        // loop is needed. The caller keeps the data, and a temporary from FileData() is gone right
        // after the call: the window has to take what it needs while the events run.
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(target, &enter);
        // A target that refuses the enter event gets no move and no drop from Qt either, so the
        // sequence ends here. This is the path a drag of plain text takes.
        if (!enter.isAccepted())
            return false;
        QDragMoveEvent move(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(target, &move);
        QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(target, &drop);
        return drop.isAccepted();
    }

    // The URL is made without looking at the disk, so a path to a file that does not exist can be
    // dropped too; the "missing" row relies on it.
    static std::unique_ptr<QMimeData> FileData(const QString& path)
    {
        auto data = std::make_unique<QMimeData>();
        data->setUrls({QUrl::fromLocalFile(path)});
        return data;
    }

    // A dim photo of a five-ring part, read in the English window: one that leaves alternatives.
    [[nodiscard]] bool OpenDimPhoto() const
    {
        Shot dim;
        dim.exposure = 0.55;
        dim.noise = 6;
        // English must be chosen here because the callers look for "please check", "Alternative 1"
        // and the "Turn round" button.
        ui->Choose("InpLanguage", 1);
        // These rings give a valid code from either end: 1 0 0 times 10 is 1 kOhm at 1%, and from
        // the right 1 1 0 times 1 is 110 Ohm at 1%. With the dim light and the noise, that leaves
        // more than one reading to choose from.
        Paste(Photo({Brown, Black, Black, Brown, Brown}, dim));
        return WaitForReading();
    }

    // Gives the names as shown, in the window's language and in the order of the rows, column 1
    // being the colour. The window must exist already. A tolerance ring that is assumed and not
    // seen has a row as well.
    QStringList RingColours() const
    {
        QStringList colours;
        const auto* rings = Window()->findChild<QTreeWidget*>(QStringLiteral("Rings"));
        for (int row = 0; row < rings->topLevelItemCount(); ++row)
            colours << rings->topLevelItem(row)->text(1);
        return colours;
    }

private slots:
    void init()
    {
        ui = std::make_unique<FormDriver>();
        // Key presses and focus checks need an active window, so a test does not start without
        // one. A check that fails in init() makes Qt Test skip the test function.
        QVERIFY2(ui->WaitUntilActive(), "the window did not become active");
        intake = new TPhotoIntake(ui->form.get());
        // The clipboard belongs to the application and would otherwise still hold the photo of the
        // test before.
        QApplication::clipboard()->clear();
    }

    // Runs after a failed check too, so the next test begins with a new form, at the value 0 and
    // in the starting language, whatever state this one was left in.
    void cleanup() { ui.reset(); }

    // Column names and types must match the QFETCH lines of the test. The language is the row of
    // the list "InpLanguage": 0 German, 1 English, 2 French. German and French put a no-break
    // space before the percent sign and English puts none, so the texts are compared to the
    // character.
    void pastedPhotoIsReadAndReturnTakesIt_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("sure");
        QTest::addColumn<QStringList>("rings");
        QTest::addColumn<QString>("unlikely");
        QTest::newRow("German") << 0 << "sicher" << QStringList{"Gelb", "Violett", "Orange", "Gold"}
                                << ", Wahrscheinlichkeit unter 1\u00a0%";
        QTest::newRow("English") << 1 << "certain" << QStringList{"yellow", "magenta", "orange", "gold"}
                                 << ", under 1% likely";
        QTest::newRow("French") << 2 << "fiable" << QStringList{"jaune", "violet", "orange", "dóre"}
                                << ", probabilité inférieure à 1\u00a0%";
    }

    void pastedPhotoIsReadAndReturnTakesIt()
    {
        QFETCH(int, language);
        QFETCH(QString, sure);
        QFETCH(QStringList, rings);
        QFETCH(QString, unlikely);
        ui->Choose("InpLanguage", language);
        const QString before = ui->ValueBox()->text();
        // Listens to the main window's announcer, not the photo window's: what counts in this test
        // is what is said once the reading has been taken.
        QSignalSpy told(ui->speaker->Announcer(), &TAnnouncer::Announced);
        // Yellow, violet, orange, gold is 4 7 times 1000 at 5%, the 47 kOhm checked below. The
        // rings cannot be read from the right, as gold is no digit.
        Paste(Photo({Yellow, Violet, Orange, Gold}));
        QVERIFY(WaitForReading());
        QVERIFY2(Window()->ReadingLine().endsWith(sure), qPrintable(Window()->ReadingLine()));
        QVERIFY2(Plain(Window()->ReadingLine()).startsWith(QStringLiteral("47 kOhm +- 5%")),
            qPrintable(Window()->ReadingLine()));
        QCOMPARE(RingColours(), rings);
        // Beside a certain reading the others are next to impossible, which no "0 %" says.
        const auto* list = Window()->findChild<QListWidget*>(QStringLiteral("Readings"));
        // 0.005 is the point where rounding to whole percents changes from 0 to 1: a confidence of
        // 0.004 would be shown as "0 %", one of 0.006 as "1 %". The last candidate has to lie
        // below it, or the loop that follows would never meet the wording for unlikely readings.
        QVERIFY2(list->count() >= 2 && Window()->Candidates().back().confidence < 0.005,
            "a clear photo leaves unlikely ones");
        // Row n of the list belongs to candidate n. Comparing two booleans checks both directions:
        // the wording is there below the threshold and absent above it.
        for (int row = 0; row < list->count(); ++row)
            QCOMPARE(list->item(row)->text().endsWith(unlikely),
                Window()->Candidates()[static_cast<std::size_t>(row)].confidence < 0.005);
        // Every row whole at the window's own size: as wide as the longest, none below the list's edge.
        QVERIFY(QTest::qWaitFor(
            [list] { return list->viewport()->width() >= list->sizeHintForColumn(0); }, kWindowPatience));
        // visualItemRect() is measured in the viewport's coordinates, so a row that had to be
        // scrolled to would fall outside this rectangle.
        for (int row = 0; row < list->count(); ++row)
            QVERIFY2(list->viewport()->rect().contains(list->visualItemRect(list->item(row))),
                qPrintable(list->item(row)->text()));
        QCOMPARE(ui->ValueBox()->text(), before); // nothing changes before Return

        QTest::keyClick(Window(), Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([this] { return !Window()->isVisible(); }, kWindowPatience));
        // Polled, since the value need not have arrived at the moment the window is hidden.
        QTRY_COMPARE_WITH_TIMEOUT(ui->Resistance()->GetValue(), 47000.0F, kWindowPatience);
        QCOMPARE(ui->Resistance()->GetRingCount(), 4);
        QCOMPARE(ui->ValueBox()->text(), QStringLiteral("47 k"));
        // Back in the value box, which a screen reader reads with the new value as it gets the keyboard
        // back, the rings are what is left to say: the value is heard once.
        const auto heard = [&] { return !told.isEmpty() && told.last().first().toString().contains(rings.first()); };
        QVERIFY2(QTest::qWaitFor(heard, kWindowPatience),
            qPrintable(told.isEmpty() ? "nothing" : told.last().first().toString()));
        QVERIFY2(
            !told.last().first().toString().contains(QStringLiteral("47")), qPrintable(told.last().first().toString()));
    }

    // Where the keyboard goes back to a list, the list is read, not the value: the announcement says it.
    void readingTakenIntoAListIsHeardWithItsValue()
    {
        // Ctrl+V is sent to the list itself here, not through Paste(), which would move the
        // keyboard to the value box and so test the other case.
        ui->List("InpRing")->setFocus();
        QApplication::clipboard()->setImage(Photo({Yellow, Violet, Orange, Gold}));
        QTest::keyClick(ui->List("InpRing"), Qt::Key_V, Qt::ControlModifier);
        QVERIFY(WaitForReading());
        // Made after the reading is done, so that the count at the end covers just what Return
        // causes.
        QSignalSpy told(ui->speaker->Announcer(), &TAnnouncer::Announced);
        QTest::keyClick(Window(), Qt::Key_Return);
        const auto heard = [&] {
            return !told.isEmpty() && told.last().first().toString().contains(QStringLiteral("47"))
                && told.last().first().toString().contains(ColourName(ui->form->Language(), Yellow));
        };
        QVERIFY2(QTest::qWaitFor(heard, kWindowPatience),
            qPrintable(told.isEmpty() ? "nothing" : told.last().first().toString()));
        // Value and rings must come in a single announcement; two in a row could cut each other
        // off in a screen reader.
        QCOMPARE(told.count(), 1);
    }

    void ringCountChangesWithTheReading()
    {
        // Five rings: 1 0 0 times 100 is 10 kOhm at 1%. From the right the same rings would be 1 2
        // 0 times 1, or 120 Ohm, also a valid code, so the value checks the direction as well as
        // the number of rings.
        Paste(Photo({Brown, Black, Black, Red, Brown}));
        QVERIFY(WaitForReading());
        QTest::keyClick(Window(), Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([this] { return ui->Resistance()->GetRingCount() == 5; }, kWindowPatience));
        QCOMPARE(ui->Resistance()->GetValue(), 10000.0F);
        // Row 1 of the ring count list stands for five rings, and the list of rings must have
        // grown to match.
        QCOMPARE(ui->List("InpAnzRinge")->currentIndex(), 1);
        QCOMPARE(ui->List("InpRing")->count(), 5);
    }

    // Three rings are read as two digits and a multiplier; the window says the tolerance ring was not seen
    // and that the main window takes gold, and it does.
    void threeRingsAreReadWithTheToleranceNotSeen()
    {
        ui->Choose("InpLanguage", 1);
        Paste(Photo({Yellow, Violet, Red}));
        QVERIFY(WaitForReading());
        QVERIFY2(Window()->ReadingLine().endsWith(QStringLiteral("tolerance ring not seen; gold (+-\u00a05%) "
                                                                 "assumed, please check")),
            qPrintable(Window()->ReadingLine()));
        // Three rings were seen but four rows are shown: the assumed gold is added at the end, and
        // toleranceSeen tells it apart from a ring in the photo.
        QCOMPARE(RingColours().size(), 4);
        QCOMPARE(RingColours().last(), QStringLiteral("gold"));
        QVERIFY(!Window()->Candidates().front().toleranceSeen);
        QTest::keyClick(Window(), Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([this] { return ui->Resistance()->GetRingCount() == 4; }, kWindowPatience));
        QCOMPARE(ui->Resistance()->GetTolerance(), 5.0F);
        // Without a tolerance ring nothing in the code says which end comes first. From the left
        // it is 4 7 times 100, or 4700 Ohm; from the right 2 7 times 10 000, or 270 kOhm. Either
        // is a correct reading.
        QVERIFY(ui->Resistance()->GetValue() == 4700.0F || ui->Resistance()->GetValue() == 270000.0F);
    }

    // A part so small in the photo that its rings are a few pixels wide is never "sure": the window says to
    // come closer, aloud as well, and keeps saying it whichever reading is chosen.
    void aSmallPartAsksToComeCloser_data()
    {
        // "check" is how the reading line has to end, "advice" is a part of the message below it.
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("advice");
        QTest::newRow("German") << 0 << "bitte prüfen"
                                << "Gehen Sie für eine sichere Lesart näher heran.";
        QTest::newRow("English") << 1 << "please check"
                                 << "come closer for a sure reading.";
        QTest::newRow("French") << 2 << "à vérifier"
                                << "rapprochez-vous pour une lecture fiable.";
    }

    void aSmallPartAsksToComeCloser()
    {
        QFETCH(int, language);
        QFETCH(QString, check);
        QFETCH(QString, advice);
        ui->Choose("InpLanguage", language);
        Paste(Photo({Yellow, Violet, Orange, Gold}));
        QVERIFY(WaitForReading());
        // The same part at full size must not bring the advice; otherwise finding it later would
        // prove nothing about the size.
        QVERIFY2(!Window()->Message().contains(advice), qPrintable(Window()->Message()));
        // The window heard, as it reads the second photo in place of the first.
        QSignalSpy told(Window()->Announcer(), &TAnnouncer::Announced);
        const QImage photo = Photo({Yellow, Violet, Orange, Gold});
        // A twelfth of the width and height of the photo just read, with the same rings, so that
        // size is what sets the two photos apart. Smooth scaling blends neighbouring pixels, much
        // as a camera does with details this small.
        Paste(photo.scaled(photo.size() / 12, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        // Begun, or already done and told: until then the window still shows the first photo's reading.
        QVERIFY(QTest::qWaitFor([&] { return Window()->IsBusy() || !told.isEmpty(); }, kWindowPatience));
        QVERIFY(WaitForReading());
        QVERIFY2(Window()->ReadingLine().endsWith(check), qPrintable(Window()->ReadingLine()));
        QVERIFY2(Window()->Message().contains(advice), qPrintable(Window()->Message()));
        // Searches everything said so far, because the advice need not be in the last
        // announcement.
        const auto heard = [&] {
            return std::any_of(told.cbegin(), told.cend(),
                [&](const QList<QVariant>& said) { return said.first().toString().contains(advice); });
        };
        QVERIFY2(QTest::qWaitFor(heard, kWindowPatience), "the advice was not heard");
        // Choosing another reading writes the message anew, and the advice has to survive that.
        QTest::keyClick(Window()->findChild<QListWidget*>(QStringLiteral("Readings")), Qt::Key_Down);
        QVERIFY2(Window()->Message().contains(advice), qPrintable(Window()->Message()));
    }

    void textInTheClipboardStillPastesIntoTheValueBox()
    {
        QApplication::clipboard()->setText(QStringLiteral("47"));
        // Empties the box, so that what it holds afterwards is the pasted text and nothing else.
        ui->Type(QString());
        QTest::keyClick(ui->ValueBox(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(ui->ValueBox()->text(), QStringLiteral("47"));
        QCOMPARE(ui->Resistance()->GetValue(), 47.0F);
        // Text must not open the photo window, not even for a moment: it is made with the first
        // photo and would still exist if hidden.
        QVERIFY(!Window());
    }

    void ctrlOPicksAFile()
    {
        const QString path = Save(Photo({Brown, Black, Orange, Gold}), QStringLiteral("ten-k.png"));
        QFileDialog* dialog = OpenFileDialog();
        QVERIFY(dialog);
        // This is the object name Qt gives the name field in its own dialog, which is why
        // OpenFileDialog() switches the native one off.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
        QVERIFY(WaitForReading());
        // Brown, black, orange is 1 0 times 1000, or 10 kOhm.
        QVERIFY2(Plain(Window()->ReadingLine()).startsWith(Local("10 kOhm")), qPrintable(Window()->ReadingLine()));
    }

    // Qt's own texts follow the window's language: the file dialog's and those of the value box's menu.
    void toolkitTextsFollowTheWindowsLanguage_data()
    {
        // The expected texts are those of Qt's translations, ampersands included, which mark the
        // shortcut letters. They have to match exactly and so depend on Qt's wording, not on this
        // program's.
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("paste");
        QTest::newRow("German") << 0 << "&Öffnen"
                                << "Datei&name:"
                                << "Einf&ügen";
        QTest::newRow("English") << 1 << "&Open"
                                 << "File &name:"
                                 << "&Paste";
        QTest::newRow("French") << 2 << "&Ouvrir"
                                << "&Nom de fichier :"
                                << "Co&ller";
    }
    void toolkitTextsFollowTheWindowsLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, open);
        QFETCH(QString, fileName);
        QFETCH(QString, paste);
        // For German this goes 0, 1, 0, and for French 2, 0, 2, so the switch is real even when
        // the wanted language is the one the window starts in.
        ui->Choose("InpLanguage", (language + 1) % 3); // away from the language and back: a switch each time
        ui->Choose("InpLanguage", language);
        // The caller owns the menu that createStandardContextMenu() returns. It is built after the
        // switch, since its texts are fixed when it is made.
        const std::unique_ptr<QMenu> menu(ui->ValueBox()->createStandardContextMenu());
        QStringList entries;
        // A menu action may carry its shortcut after a tab, as in "&Paste" followed by the key;
        // what stands before the tab is compared.
        for (const QAction* action : menu->actions())
            entries << action->text().section(u'\t', 0, 0);
        QVERIFY2(entries.contains(paste), qPrintable(entries.join(u'|')));

        QFileDialog* dialog = OpenFileDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->labelText(QFileDialog::Accept), open);
        QCOMPARE(dialog->labelText(QFileDialog::FileName), fileName);
        // Closes the dialog before cleanup() takes the form away.
        dialog->reject();
    }

    void droppedFileIsReadOnEitherWindow()
    {
        const QString first = Save(Photo({Brown, Black, Orange, Gold}), QStringLiteral("first.jpg"));
        QVERIFY(Drop(ui->form.get(), FileData(first)));
        QVERIFY(WaitForReading());
        QVERIFY(Plain(Window()->ReadingLine()).startsWith(Local("10 kOhm")));
        // A second photo takes the first one's place.
        const QString second = Save(Photo({Red, Red, Brown, Gold}), QStringLiteral("second.png"));
        // Goes to the photo window this time, not the main one: both have to take files.
        QVERIFY(Drop(Window(), FileData(second)));
        QVERIFY(WaitForReading());
        // Red, red, brown is 2 2 times 10, or 220 Ohm; the 10 kOhm of the first photo must be
        // gone.
        QVERIFY2(Plain(Window()->ReadingLine()).startsWith(Local("220 Ohm")), qPrintable(Window()->ReadingLine()));
        QCOMPARE(ui->Resistance()->GetValue(), 0.0F); // as at the start
    }

    // Phones store data of their own after the image, 20 KiB and more: the photo is whole all the same.
    void phonePhotoWithItsOwnDataAfterTheImageIsRead()
    {
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        Photo({Brown, Black, Orange, Gold}).save(&buffer, "JPEG");
        // The filler is 30 720 bytes without a single 0xff, the byte that JPEG markers begin with.
        // The image's own end marker therefore lies 30 KiB before the end of the file, where a
        // check of the last bytes alone would miss it.
        const QString path = SaveBytes(jpeg + QByteArray(30 * 1024, '\x5a'), QStringLiteral("phone.jpg"));
        QVERIFY(Drop(ui->form.get(), FileData(path)));
        QVERIFY(WaitForReading());
        QVERIFY2(Plain(Window()->ReadingLine()).startsWith(Local("10 kOhm")), qPrintable(Window()->Message()));
    }

    void dropDataThatComesAndGoesIsAskedForOnce()
    {
        const QString photo = Save(Photo({Brown, Black, Orange, Gold}), QStringLiteral("fickle.jpg"));
        // Declared as a pointer to the base class because Drop() takes a reference to exactly that
        // type.
        const std::unique_ptr<QMimeData> data = std::make_unique<FetchedOnEveryAsk>(photo);
        // Enter, move and drop all reach the same object, which answers the first ask and not the
        // second. The drop succeeds if the answer to the first is kept and used from then on.
        QVERIFY(Drop(ui->form.get(), data));
        QVERIFY(WaitForReading());
        QVERIFY(Plain(Window()->ReadingLine()).startsWith(Local("10 kOhm")));
    }

    void dragOfTextIsRefused()
    {
        auto data = std::make_unique<QMimeData>();
        data->setText(QStringLiteral("hello"));
        // False from Drop() covers a refusal at any stage; the missing window below shows that
        // nothing was begun on the side.
        QVERIFY(!Drop(ui->form.get(), data));
        QVERIFY(!Window());
    }

    void badPhotosAreToldAndChangeNothing_data()
    {
        // "file" is both the name on disk and the key under which the test finds how to make it,
        // so a new row needs an entry there too. "told" is the beginning of the message, not the
        // whole of it.
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("told");
        QTest::newRow("missing") << "missing.png" << 1 << "The file does not exist.";
        QTest::newRow("no image") << "notes.txt" << 0 << "Das ist kein Bild, das sich lesen lässt (JPEG oder PNG).";
        QTest::newRow("empty") << "empty.png" << 2 << "Ce n’est pas une image lisible (JPEG ou PNG).";
        QTest::newRow("cut short") << "cut.jpg" << 1 << "The JPEG file is incomplete.";
        QTest::newRow("1x1") << "dot.png" << 1 << "No resistor found: the image is too small.";
        // 40 000 × 10 is just 0.4 megapixels, far below the first limit; it is the 30 000 pixels
        // per side that refuse this picture. German groups the digits with a narrow no-break
        // space, English with a comma.
        QTest::newRow("too large") << "huge.png" << 0
                                   << "Das Bild hat 40\u202f000 × 10 Pixel; gelesen werden höchstens 200 Megapixel und "
                                      "30\u202f000 Pixel je Seite.";
        QTest::newRow("too large, English") << "huge.png" << 1
                                            << "The image has 40,000 × 10 pixels; the limit is 200 megapixels and "
                                               "30,000 pixels per side.";
        QTest::newRow("no resistor") << "empty-table.png" << 1
                                     << "No resistor found: nothing stands out from the background.";
        QTest::newRow("two") << "two.png" << 2
                             << "Plus d’une résistance trouvée\u00a0: la photo ne doit en montrer qu’une.";
        QTest::newRow("one ring") << "one.png" << 0
                                  << "Auf dem Körper ist ein Ring zu sehen; ein Widerstand, den Zintabel darstellen "
                                     "kann, hat 4, 5 oder 6.";
        QTest::newRow("no ring") << "plain.png" << 2
                                 << "Le corps ne porte aucun anneau visible\u00a0; Zintabel n’affiche que des "
                                    "résistances à 4, 5 ou 6 anneaux.";
    }

    void badPhotosAreToldAndChangeNothing()
    {
        QFETCH(QString, file);
        QFETCH(int, language);
        QFETCH(QString, told);
        const QImage photo = Photo({Yellow, Violet, Red, Gold});
        QByteArray jpeg;
        {
            // The inner block closes the buffer before the bytes are used.
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            photo.save(&buffer, "JPEG");
        }
        // One bit per pixel keeps the picture small in memory, 5000 bytes a row and 50 000 in all,
        // although its width is over the limit.
        QImage huge(40000, 10, QImage::Format_Mono);
        huge.fill(0);
        // Holds functions and not files, so that a row makes the one picture it needs. The
        // functions refer to the local variables of this test and must not outlive it.
        const QHash<QString, std::function<QString()>> make{
            {"missing.png", [&] { return folder.filePath(file); }},
            {"notes.txt", [&] { return SaveBytes("4k7, please", file); }},
            {"empty.png", [&] { return SaveBytes({}, file); }},
            {"cut.jpg", [&] { return SaveBytes(jpeg.left(jpeg.size() / 2), file); }},
            {"dot.png", [&] { return Save(QImage(1, 1, QImage::Format_RGB888), file); }},
            {"huge.png", [&] { return Save(huge, file); }},
            {"empty-table.png", [&] { return Save(NoResistor(), file); }},
            {"two.png", [&] { return Save(TwoResistors(), file); }},
            {"three.png",
                [&] {
                    return Save(Photo({Yellow, Violet, Red}), file);
                }},
            {"one.png", [&] { return Save(Photo({Black}), file); }},
            {"plain.png", [&] { return Save(Photo({}), file); }},
        };
        // A name without an entry gives an empty std::function, and calling that throws.
        const QString path = make[file]();
        ui->Choose("InpLanguage", language);
        const TResistanceModel::BandEntries before = ui->Resistance()->GetBandIndices();
        // Made after the language is chosen, so that a refresh caused by the switch is not counted
        // as a change made by the photo.
        QSignalSpy changes(ui->form.get(), &TForm1::Refreshed);
        QVERIFY(Drop(ui->form.get(), FileData(path)));
        QVERIFY(WaitForReading());
        QVERIFY2(Window()->Message().startsWith(told), qPrintable(Window()->Message()));
        // Without candidates Return has nothing to take, which the unchanged rings after the key
        // press confirm.
        QVERIFY(Window()->Candidates().empty());
        QTest::keyClick(Window(), Qt::Key_Return);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(ui->Resistance()->GetBandIndices(), before);
    }

    void upDownAndDigitsChooseAndCtrlRTurns()
    {
        QVERIFY(OpenDimPhoto());
        QSignalSpy told(Window()->Announcer(), &TAnnouncer::Announced);
        const auto* list = Window()->findChild<QListWidget*>(QStringLiteral("Readings"));
        QVERIFY2(list->count() >= 2, "a dim photo should leave alternatives");
        QCOMPARE(Window()->ChosenRow(), 0);
        QTest::keyClick(Window(), Qt::Key_Down);
        QCOMPARE(Window()->ChosenRow(), 1);
        QTest::keyClick(Window(), Qt::Key_Up);
        QCOMPARE(Window()->ChosenRow(), 0);
        // The digits count the alternatives, not the rows: row 0 is the main reading and "1" goes
        // to row 1. The key Up before it brought the choice back to row 0, so the move can be
        // seen.
        QTest::keyClick(Window(), Qt::Key_1);
        QCOMPARE(Window()->ChosenRow(), 1);
        QVERIFY2(Window()->ReadingLine().endsWith(QStringLiteral("please check")), qPrintable(Window()->ReadingLine()));
        const QString heard = told.last().first().toString();
        QVERIFY2(heard.startsWith(QStringLiteral("Alternative 1, ")) && heard.contains(QStringLiteral("please check")),
            qPrintable(heard));

        // Ctrl+R reads the chosen rings from the other end; Ctrl+R again gives them back.
        const std::vector<std::int32_t> chosen = Window()->Candidates()[1].colours;
        // The rings were copied before this key, because turning changes the candidates. The
        // chosen row is then looked up again and not taken to be 1 still.
        QTest::keyClick(Window(), Qt::Key_R, Qt::ControlModifier);
        const std::vector<std::int32_t> turned
            = Window()->Candidates()[static_cast<std::size_t>(Window()->ChosenRow())].colours;
        QCOMPARE(turned, std::vector<std::int32_t>(chosen.rbegin(), chosen.rend()));
        QTest::keyClick(Window(), Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(Window()->Candidates()[static_cast<std::size_t>(Window()->ChosenRow())].colours, chosen);
    }

    void ctrlRRefusesRingsThatGiveNoCodeTheOtherWay()
    {
        ui->Choose("InpLanguage", 1);
        Paste(Photo({Yellow, Violet, Red, Gold}));
        QVERIFY(WaitForReading());
        const std::vector<std::int32_t> before = Window()->Candidates()[0].colours;
        // Turned round, the rings would begin gold, red, violet, yellow. Gold stands for a
        // multiplier or a tolerance and for no digit, so the reading has to stay as it was.
        QTest::keyClick(Window(), Qt::Key_R, Qt::ControlModifier); // gold cannot be ring 1
        QCOMPARE(Window()->Candidates()[0].colours, before);
        QCOMPARE(Window()->Message(), QStringLiteral("Read from the other end, the rings give no colour code."));
        // A clear photo may leave a single reading, and then there is no other row to go to.
        if (Window()->Candidates().size() > 1) { // what it said is of the reading chosen then
            QTest::keyClick(Window(), Qt::Key_Down);
            QCOMPARE(Window()->Message(), PhotoTextsIn(1).lineHint);
        }
    }

    // Up, Down and the digits choose a reading and Return takes it wherever the keyboard is; only in line
    // mode, which Space enters on the photo, do the arrow keys, Return and Esc belong to the line.
    void keysDoWhatTheCaptionSays_data()
    {
        // "focus" names where the keyboard is before the key, with "LineMode" meaning the photo
        // after Space. "effect" is the one thing the key may do; the test checks that the other
        // effects stay away.
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("effect");
        QTest::newRow("photo, Down") << "Photo" << int(Qt::Key_Down) << "row 1";
        QTest::newRow("photo, 1") << "Photo" << int(Qt::Key_1) << "row 1";
        QTest::newRow("photo, Return") << "Photo" << int(Qt::Key_Return) << "applied";
        QTest::newRow("photo, Escape") << "Photo" << int(Qt::Key_Escape) << "closed";
        QTest::newRow("photo, Space") << "Photo" << int(Qt::Key_Space) << "line mode";
        QTest::newRow("photo, Tab") << "Photo" << int(Qt::Key_Tab) << "readings focused";
        QTest::newRow("readings, Down") << "Readings" << int(Qt::Key_Down) << "row 1";
        QTest::newRow("readings, Return") << "Readings" << int(Qt::Key_Return) << "applied";
        QTest::newRow("rings, Down") << "Rings" << int(Qt::Key_Down) << "row 1";
        QTest::newRow("turn round, Down") << "TurnRound" << int(Qt::Key_Down) << "row 1";
        QTest::newRow("turn round, Return") << "TurnRound" << int(Qt::Key_Return) << "applied";
        QTest::newRow("line mode, Down") << "LineMode" << int(Qt::Key_Down) << "line moved";
        QTest::newRow("line mode, Return") << "LineMode" << int(Qt::Key_Return) << "mode left";
        QTest::newRow("line mode, Escape") << "LineMode" << int(Qt::Key_Escape) << "mode left";
        QTest::newRow("line mode, 1") << "LineMode" << int(Qt::Key_1) << "row 1";
    }

    void keysDoWhatTheCaptionSays()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(QString, effect);
        QVERIFY(OpenDimPhoto());
        QVERIFY2(Window()->Candidates().size() >= 2, "a dim photo should leave alternatives");
        PhotoCanvas* canvas = Window()->Canvas();
        auto* list = Window()->findChild<QListWidget*>(QStringLiteral("Readings"));
        const auto buttons = Window()->findChildren<QPushButton*>();
        // The button is found by its English label, which OpenDimPhoto() has made sure of. The
        // check that follows must come before the iterator is used in the table.
        const auto turn = std::find_if(
            buttons.begin(), buttons.end(), [](QPushButton* b) { return b->text() == QStringLiteral("Turn round"); });
        QVERIFY(turn != buttons.end());
        // "Photo" and "LineMode" lead to the same widget; what sets them apart is the Space
        // pressed further down.
        const QHash<QString, QWidget*> widgets{{"Photo", canvas}, {"LineMode", canvas}, {"Readings", list},
            {"Rings", Window()->findChild<QTreeWidget*>(QStringLiteral("Rings"))}, {"TurnRound", *turn}};
        QWidget* focused = widgets.value(focus);
        // Focus is given as the Tab key would give it, since a widget may treat focus from a mouse
        // click differently.
        focused->setFocus(Qt::TabFocusReason);
        QVERIFY(QTest::qWaitFor([focused] { return focused->hasFocus(); }, kWindowPatience));
        QCOMPARE(canvas->KeysShown().isEmpty(), focused != canvas); // the photo shows the keys it takes
        // Line mode shows a different set of keys, because the arrow keys, Return and Esc change
        // their meaning there.
        if (focus == QStringLiteral("LineMode")) {
            QTest::keyClick(canvas, Qt::Key_Space);
            QVERIFY(canvas->InLineMode());
            QCOMPARE(canvas->KeysShown(), PhotoTextsIn(1).lineKeys);
        }
        const float before = ui->Resistance()->GetValue();

        // The key goes to whatever has the keyboard, as a real one would, and not to a widget
        // fixed by the test.
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));

        if (effect == QStringLiteral("applied") || effect == QStringLiteral("closed")) {
            QVERIFY(QTest::qWaitFor([this] { return !Window()->isVisible(); }, kWindowPatience));
            // The value is still 0 from the start and any reading of this part is above that, so a
            // change shows that the reading arrived. Closing with Esc must leave it alone.
            if (effect == QStringLiteral("applied"))
                QTRY_VERIFY_WITH_TIMEOUT(ui->Resistance()->GetValue() != before, kWindowPatience);
            else
                QCOMPARE(ui->Resistance()->GetValue(), before);
            return;
        }
        QVERIFY(Window()->isVisible());
        QCOMPARE(ui->Resistance()->GetValue(), before);
        QCOMPARE(Window()->ChosenRow(), effect == QStringLiteral("row 1") ? 1 : 0);
        // The digit 1 chooses a reading without leaving line mode, so the mode is still on in that
        // row; after Return and Esc it is off.
        QCOMPARE(canvas->InLineMode(),
            effect == QStringLiteral("line mode") || effect == QStringLiteral("line moved")
                || (focus == QStringLiteral("LineMode") && effect == QStringLiteral("row 1")));
        // Entering line mode does not place a line yet: the first arrow key does.
        QCOMPARE(canvas->Line().has_value(), effect == QStringLiteral("line moved"));
        if (effect == QStringLiteral("readings focused"))
            QVERIFY(list->hasFocus());
    }

    // What a screen reader says of each reading: words, no signs, nothing glued together, whether the
    // tolerance ring was seen or not and whether the reading is certain or to be checked.
    void spokenReadingsAreWordsApart_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("toleranceSeen");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("said");
        // These arrays are all read with the language's number, so their order has to be that of
        // the language list.
        const char* const languages[] = {"German", "English", "French"};
        const char* const sure[] = {", sicher. ", ", certain. ", ", fiable. "};
        const char* const check[] = {", bitte prüfen. ", ", please check. ", ", à vérifier. "};
        const char* const unseen[]
            = {", Toleranzring nicht erkannt, Gold, plus minus 5 Prozent angenommen, bitte prüfen. ",
                ", tolerance ring not seen, gold, plus or minus 5 percent assumed, please check. ",
                ", anneau de tolérance non détecté, or, plus ou moins 5 pour cent supposé, à vérifier. "};
        // Three languages with three cases each give nine rows. Row 0 is the certain reading of a
        // clear photo, row 1 an alternative to be checked, and the third case a photo without a
        // tolerance ring.
        for (int language = 0; language < 3; ++language) {
            QTest::addRow("%s, certain", languages[language]) << language << true << 0 << sure[language];
            QTest::addRow("%s, to check", languages[language]) << language << true << 1 << check[language];
            QTest::addRow("%s, tolerance not seen", languages[language]) << language << false << 0 << unseen[language];
        }
    }

    void spokenReadingsAreWordsApart()
    {
        QFETCH(int, language);
        QFETCH(bool, toleranceSeen);
        QFETCH(int, row);
        QFETCH(QString, said);
        ui->Choose("InpLanguage", language);
        // The three-ring photo is what leads to a tolerance that is assumed and not seen.
        Paste(toleranceSeen ? Photo({Yellow, Violet, Orange, Gold}) : Photo({Yellow, Violet, Red}));
        QVERIFY(WaitForReading());
        const auto* list = Window()->findChild<QListWidget*>(QStringLiteral("Readings"));
        QVERIFY(list->count() > row);
        const QString spoken = list->item(row)->data(Qt::AccessibleTextRole).toString();
        // The expected pieces begin with a comma and a space and end with a full stop and a space,
        // so a missing gap between two parts fails here.
        QVERIFY2(spoken.contains(said), qPrintable(spoken));
        for (const char* sign : {"+-", "(", ")", ";"})
            QVERIFY2(!spoken.contains(QLatin1String(sign)), qPrintable(spoken));
    }

    // Beside the main window where there is room, else against the screen's edge on the side with more
    // room, so that it covers as little of the main window as its least width allows.
    void photoWindowStandsBesideTheMainWindow_data()
    {
        QTest::addColumn<bool>("formOnTheLeft");
        QTest::newRow("main window on the left") << true;
        QTest::newRow("main window on the right") << false;
    }

    void photoWindowStandsBesideTheMainWindow()
    {
        QFETCH(bool, formOnTheLeft);
        const QRect screen = ui->form->screen()->availableGeometry();
        const QRect form = ui->form->frameGeometry();
        // QRect::right() is the last pixel inside, one less than left plus width, hence the + 1.
        // On a screen from 0 to 1919 a form 800 wide goes to 1920 - 800 = 1120.
        const int left = formOnTheLeft ? screen.left() : screen.right() + 1 - form.width();
        ui->form->move(left, screen.top());
        // The window system may move the window later than asked, so the new place is waited for
        // before the photo window picks its own.
        QVERIFY(QTest::qWaitFor([&] { return ui->form->frameGeometry().left() == left; }, kWindowPatience));
        Paste(Photo({Yellow, Violet, Orange, Gold}));
        QVERIFY(WaitForReading());
        const QRect main = ui->form->frameGeometry();
        const QRect photo = Window()->frameGeometry();
        QVERIFY2(screen.contains(photo.topLeft()) && photo.right() <= screen.right() + 1, "on the screen");
        QVERIFY2(formOnTheLeft ? photo.right() > main.right() : photo.left() < main.left(), "on the side with room");
        const int roomBeside = formOnTheLeft ? screen.right() - main.right() : main.left() - screen.left();
        const int covered = main.intersected(photo).width();
        // If the room beside the form is enough, nothing may be covered. Otherwise the overlap may
        // be what the least width lacks, plus 40 px: with a least width of 500 and 300 px of room,
        // up to 240 px.
        QVERIFY2(covered <= std::max(0, Window()->minimumSizeHint().width() + 40 - roomBeside),
            qPrintable(QStringLiteral("covers %1 px of the main window").arg(covered)));
    }

    // The main window's resistor tells how photos come in, in the window's language.
    void resistorTellsTheWayIn()
    {
        for (int language = 0; language < 3; ++language) {
            ui->Choose("InpLanguage", language);
            const QString tip = Flat(ui->Resistance()->toolTip());
            // German keyboards call the key Strg, so either name is accepted here; the comparison
            // with the text of the language settles which one it is.
            QVERIFY2(tip.contains(QStringLiteral("Ctrl+O")) || tip.contains(QStringLiteral("Strg+O")), qPrintable(tip));
            QVERIFY2(tip.contains(QStringLiteral("+V")), qPrintable(tip));
            QCOMPARE(tip, Flat(PhotoTextsIn(language).photoWay));
        }
    }

    void escapeClosesWithoutAChange()
    {
        Paste(Photo({Yellow, Violet, Red, Gold}));
        QVERIFY(WaitForReading());
        QTest::keyClick(Window(), Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([this] { return !Window()->isVisible(); }, kWindowPatience));
        // 0 is the value of a new form, so the reading of 4.7 kOhm was not taken.
        QCOMPARE(ui->Resistance()->GetValue(), 0.0F);
    }

    // A body the reader cannot find on its own is read along a line the user drags from end to end.
    void draggedLineReadsAlongIt()
    {
        Shot shot;
        shot.background = {120, 110, 95}; // as dark and warm as a workbench: nothing stands out
        const QImage photo = Photo({Green, Blue, Red, Gold}, shot);
        Paste(photo);
        // The automatic attempt has to be over before the line is drawn, so that the wait after
        // the drag is for the reading along the line.
        QVERIFY(WaitForReading());
        PhotoCanvas* canvas = Window()->Canvas();
        // ToWidget() turns photo coordinates into those of the scaled view, so the drag meets the
        // body at any window size. The line runs 215 px to either side of the centre, 430 px of
        // the photo in all.
        const QPoint from = canvas->ToWidget({shot.centre.x - 215, shot.centre.y}).toPoint();
        const QPoint to = canvas->ToWidget({shot.centre.x + 215, shot.centre.y}).toPoint();
        QTest::mousePress(canvas, Qt::LeftButton, {}, from);
        // A step halfway makes this a drag with movement and not a jump from press to release.
        QTest::mouseMove(canvas, (from + to) / 2);
        QTest::mouseMove(canvas, to);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
        QVERIFY(canvas->Line());
        QVERIFY(WaitForReading());
        QVERIFY2(!Window()->Candidates().empty(), qPrintable(Window()->Message()));
        // Green, blue, red is 5 6 times 100, or 5.6 kOhm; gold at the other end rules out the
        // reverse reading.
        QVERIFY2(Plain(Window()->ReadingLine()).startsWith(Local("5,6 kOhm")), qPrintable(Window()->ReadingLine()));
        QCOMPARE(Window()->Message(), PhotoTextsIn(0).lineReadHint);
    }

    void keyboardLineMovesItsEndsAndReadsAlongIt()
    {
        ui->Choose("InpLanguage", 1);
        Paste(NoResistor());
        QVERIFY(WaitForReading());
        PhotoCanvas* canvas = Window()->Canvas();
        canvas->setFocus();
        // Both spies start after the first photo has been read, so what they count comes from the
        // keys.
        QSignalSpy read(Window(), &TPhotoWindow::PhotoShown);
        QSignalSpy told(Window()->Announcer(), &TAnnouncer::Announced);
        QTest::keyClick(canvas, Qt::Key_Space); // line mode
        QVERIFY(canvas->InLineMode());
        QTest::keyClick(canvas, Qt::Key_Right); // places the line across the middle, moves its second end
        QVERIFY(canvas->Line());
        const PhotoPoint end = canvas->Line()->to;
        // With Shift an arrow key moves the end by a single pixel of the photo, not of the screen,
        // hence the exact + 1.
        QTest::keyClick(canvas, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(canvas->Line()->to.x, end.x + 1);
        // Within line mode Space hands the arrow keys to the other end. Up then makes the first
        // end's y smaller, as y grows downwards in a photo.
        QTest::keyClick(canvas, Qt::Key_Space);
        QTest::keyClick(canvas, Qt::Key_Up);
        QVERIFY(canvas->Line()->from.y < canvas->Line()->to.y);
        QVERIFY2(told.last().first().toString().startsWith(QStringLiteral("End 1 at")),
            qPrintable(told.last().first().toString()));
        QVERIFY(QTest::qWaitFor([&] { return !read.isEmpty(); }, kWindowPatience)); // once the keys rest
        // Three arrow presses moved the line, yet there is one reading: it waits until the keys
        // rest and does not start anew with each step.
        QCOMPARE(read.count(), 1);
    }

    void languageFollowsTheMainWindowWhileOpen()
    {
        Paste(Photo({Yellow, Violet, Orange, Gold}));
        QVERIFY(WaitForReading());
        // No language was chosen before this, so the German title is that of the starting
        // language.
        QCOMPARE(Window()->windowTitle(), QStringLiteral("Foto – Zintabel"));
        // The photo is not pasted again: title, reading, rings, message and buttons all have to be
        // rewritten from the reading already there.
        ui->Choose("InpLanguage", 2);
        QCOMPARE(Window()->windowTitle(), QStringLiteral("Photo – Zintabel"));
        QVERIFY(Window()->ReadingLine().endsWith(QStringLiteral("fiable")));
        QCOMPARE(RingColours().first(), QStringLiteral("jaune"));
        QVERIFY(Window()->Message().startsWith(QStringLiteral("Corps mal détecté")));
        const auto buttons = Window()->findChildren<QPushButton*>();
        QVERIFY(std::any_of(buttons.begin(), buttons.end(), [](QPushButton* b) { return b->text() == "Appliquer"; }));
    }

    void closesWithTheMainWindow()
    {
        Paste(Photo({Yellow, Violet, Red, Gold}));
        QVERIFY(WaitForReading());
        ui->form->close();
        // The photo window is a window of its own and would keep the program running if it stayed
        // open.
        QVERIFY(QTest::qWaitFor([this] { return !Window()->isVisible(); }, kWindowPatience));
    }

    void fitsASmallScreenAndLeavesTheMainWindowAsItWas()
    {
        const QRect room = ui->form->screen()->availableGeometry();
        constexpr int kLeastPhotoWindowWidth = 520;
        // Skips when both windows fit side by side: a form 800 wide needs 1320 px, so a screen of
        // 1920 skips and one of 1024 runs the test.
        if (room.width() >= ui->form->frameGeometry().width() + kLeastPhotoWindowWidth)
            QSKIP("this screen has room beside the main window; the small screen is set up on Linux only");
        const QRect form = ui->form->geometry();
        Paste(Photo({Yellow, Violet, Red, Gold}));
        QVERIFY(WaitForReading());
        // The frame is checked and not just the contents, so the title bar and borders have to be
        // on the screen as well.
        QVERIFY2(room.contains(Window()->frameGeometry()),
            qPrintable(QStringLiteral("%1,%2 %3 x %4")
                           .arg(Window()->x())
                           .arg(Window()->y())
                           .arg(Window()->width())
                           .arg(Window()->height())));
        // Making room by moving or shrinking the main window is not allowed, even where the two
        // must overlap.
        QCOMPARE(ui->form->geometry(), form);
        // Everything it shows is there to be used: the reading and its buttons lie inside the window.
        for (const QPushButton* child : Window()->findChildren<QPushButton*>())
            QVERIFY2(Window()->rect().contains(QRect(child->mapTo(Window(), QPoint(0, 0)), child->size())),
                qPrintable(child->text()));
    }
};

// As QTEST_MAIN, with leaks looked for once the application is gone: the photo reader leaves worker threads
// that end only at exit.
int main(int argc, char* argv[])
{
    // The lambda gives the application and the test object a scope that ends before the leak
    // check. They go in reverse order, the test first, so its remaining widgets and its folder are
    // gone while the application still exists.
    const int result = [&] {
        QApplication application(argc, argv);
        application.setAttribute(Qt::AA_Use96Dpi, true);
        PhotoWindowTest test;
        QTEST_SET_MAIN_SOURCE_PATH
        return QTest::qExec(&test, argc, argv);
    }();
    // Must come after the lambda has returned; any earlier, objects still held by the application
    // could be taken for leaks.
    CheckForLeaksNow();
    return result;
}

#include "PhotoWindowTest.moc"
