// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TPhotoWindow.h"

#include "PhotoCanvas.h"
#include "PhotoTexts.h"
#include "ReadingDirection.h"
#include "RingDecoder.h"
#include "SpokenText.h"
#include "TAnnouncer.h"
#include "TForm1.h"
#include "TResistance.h"
#include "ValueDescription.h"

#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace {

// How long a reading waits for the main window to become active before it is taken anyway.
constexpr int kActivationPatienceMs = 1000;

// How many readings the list offers besides the likeliest.
constexpr int kMostAlternatives = 3;

// A list as tall as `rows` rows below its header, which is what it wants; on a screen too low for the
// window it gives way down to two rows and scrolls.
void FitRows(QAbstractItemView* list, int headerHeight, int rows)
{
    const int row = list->sizeHintForRow(0);
    const int frame = 2 * list->frameWidth() + 4;
    list->setMinimumHeight(headerHeight + 2 * row + frame);
    list->setMaximumHeight(headerHeight + rows * row + frame);
}

QPixmap Swatch(QColor colour)
{
    QPixmap swatch(36, 16);
    swatch.fill(colour);
    QPainter painter(&swatch);
    painter.setPen(Qt::black);
    painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    return swatch;
}

QColor TableColour(TResistanceModel::Color color)
{
    return {
        static_cast<int>(color & 0xff), static_cast<int>((color >> 8) & 0xff), static_cast<int>((color >> 16) & 0xff)};
}

} // namespace

TPhotoWindow::TPhotoWindow(TForm1* form)
    : QWidget(form, Qt::Window)
    , FForm(form)
    , FWorker(new PhotoWorker)
{
    setObjectName(QStringLiteral("PhotoWindow"));
    CreateControls();
    BindKeys();
    qRegisterMetaType<PhotoResult>();
    FWorker->moveToThread(&FThread);
    connect(&FThread, &QThread::finished, FWorker, &QObject::deleteLater);
    connect(FWorker, &PhotoWorker::Done, this, &TPhotoWindow::Finished);
    FThread.start();
    connect(form, &TForm1::LanguageSwitched, this, &TPhotoWindow::Retranslate);
    Retranslate();
}

// A photo still being read is read to the end, which takes well under a second.
TPhotoWindow::~TPhotoWindow()
{
    FCanvas->disconnect(this); // the photo loses the keyboard as the window goes, after this part of it
    FThread.quit();
    FThread.wait();
}

void TPhotoWindow::CreateControls()
{
    FCanvas = new PhotoCanvas(this);
    FCanvas->setObjectName(QStringLiteral("Photo"));
    FMessage = new QLabel(this);
    FMessage->setObjectName(QStringLiteral("Message"));
    FMessage->setWordWrap(true);
    FRingsLabel = new QLabel(this);
    FRings = new QTreeWidget(this);
    FRings->setObjectName(QStringLiteral("Rings"));
    FRings->setColumnCount(4);
    FRings->setRootIsDecorated(false);
    FRings->setSelectionMode(QAbstractItemView::NoSelection);
    FRings->setIconSize(QSize(36, 16));
    FRings->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    FRings->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    FRingsLabel->setBuddy(FRings);
    FReading = new QLabel(this);
    FReading->setObjectName(QStringLiteral("Reading"));
    FReading->setWordWrap(true);
    QFont bold = FReading->font();
    bold.setBold(true);
    FReading->setFont(bold);
    FChoicesLabel = new QLabel(this);
    FChoices = new QListWidget(this);
    FChoices->setObjectName(QStringLiteral("Readings"));
    FChoices->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    FChoices->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FChoicesLabel->setBuddy(FChoices);
    FOpen = new QPushButton(this);
    FTurn = new QPushButton(this);
    FApply = new QPushButton(this);
    FClose = new QPushButton(this);
    FApply->setDefault(true);
    FAnnouncer = new TAnnouncer(this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FOpen);
    buttons->addStretch();
    buttons->addWidget(FTurn);
    buttons->addWidget(FApply);
    buttons->addWidget(FClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FCanvas, 1);
    layout->addWidget(FMessage);
    layout->addWidget(FRingsLabel);
    layout->addWidget(FRings);
    layout->addWidget(FReading);
    layout->addWidget(FChoicesLabel);
    layout->addWidget(FChoices);
    layout->addLayout(buttons);
    QWidget* const order[] = {FCanvas, FChoices, FRings, FOpen, FTurn, FApply, FClose};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    for (QWidget* arrowsTaken : {static_cast<QWidget*>(FRings), static_cast<QWidget*>(FOpen),
             static_cast<QWidget*>(FTurn), static_cast<QWidget*>(FApply), static_cast<QWidget*>(FClose)})
        arrowsTaken->installEventFilter(this);

    connect(FChoices, &QListWidget::currentRowChanged, this, [this](int) { ShowChosen(); });
    connect(FCanvas, &PhotoCanvas::LineModeChanged, this, &TPhotoWindow::TellLineMode);
    connect(FCanvas, &PhotoCanvas::LineDrawn, this, [this](const BodyLine& line) {
        PhotoJob job;
        job.image = FPhoto;
        job.along = line;
        Start(job);
    });
    connect(FCanvas, &PhotoCanvas::LineEndMoved, this, [this](int end, PhotoPoint at) {
        FAnnouncer->Announce(PhotoTextsIn(FForm->Language()).lineEnd.arg(end + 1).arg(qRound(at.x)).arg(qRound(at.y)));
    });
    connect(FOpen, &QPushButton::clicked, this, [this] { AskForFile(this); });
    connect(FTurn, &QPushButton::clicked, this, &TPhotoWindow::TurnRound);
    connect(FApply, &QPushButton::clicked, this, &TPhotoWindow::Apply);
    connect(FClose, &QPushButton::clicked, this, &QWidget::close);
}

// Return takes the reading wherever the keyboard is, as the caption of the readings says; Space presses
// a button that has the keyboard.
void TPhotoWindow::BindKeys()
{
    auto bind = [this](const QKeySequence& keys, auto action) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setAutoRepeat(false);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    bind(QKeySequence(Qt::Key_Return), [this] { Apply(); });
    bind(QKeySequence(Qt::Key_Enter), [this] { Apply(); });
    bind(QKeySequence(Qt::Key_Escape), [this] { close(); });
    bind(QKeySequence(Qt::CTRL | Qt::Key_R), [this] { TurnRound(); });
    bind(QKeySequence(Qt::CTRL | Qt::Key_O), [this] { AskForFile(this); });
    for (int alternative = 1; alternative <= kMostAlternatives; ++alternative)
        bind(QKeySequence(Qt::Key_0 + alternative), [this, alternative] { Choose(alternative); });
}

// Up and Down choose among the readings wherever the keyboard is. The list of readings moves through
// them itself, and a photo in line mode moves the line with them; the ring list and the buttons would use
// them to no purpose, and are watched for them.
bool TPhotoWindow::ChooseByArrow(const QKeyEvent* event)
{
    if ((event->key() != Qt::Key_Up && event->key() != Qt::Key_Down) || event->modifiers() != Qt::NoModifier
        || FChoices->count() == 0)
        return false;
    Choose(std::clamp(ChosenRow() + (event->key() == Qt::Key_Up ? -1 : 1), 0, FChoices->count() - 1));
    return true;
}

void TPhotoWindow::keyPressEvent(QKeyEvent* event)
{
    if (!ChooseByArrow(event))
        QWidget::keyPressEvent(event);
}

bool TPhotoWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && ChooseByArrow(static_cast<QKeyEvent*>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

void TPhotoWindow::OpenFile(const QString& path)
{
    PhotoJob job;
    job.path = path;
    Start(job);
}

void TPhotoWindow::OpenImage(const QImage& image)
{
    PhotoJob job;
    job.image = image;
    Start(job);
}

// A new photo clears what the window showed; a new line keeps the photo and the line.
void TPhotoWindow::Start(PhotoJob job)
{
    job.number = ++FJob;
    FBusy = true;
    FReadAlongLine = job.along.has_value();
    if (!job.along) {
        FPhoto = QImage();
        FCanvas->SetPhoto({});
    }
    FCandidates.clear();
    FChoices->clear();
    FRings->clear();
    FReading->clear();
    FFailedFile = {};
    FMessage->setText(PhotoTextsIn(FForm->Language()).busy);
    FApply->setEnabled(false);
    FTurn->setEnabled(false);
    if (!isVisible()) {
        PlaceBesideForm();
        show();
    }
    raise();
    activateWindow();
    QMetaObject::invokeMethod(
        FWorker, [worker = FWorker, job] { worker->Read(job); }, Qt::QueuedConnection);
}

void TPhotoWindow::Finished(const PhotoResult& result)
{
    if (result.number != FJob)
        return; // a later photo or line has taken its place
    FBusy = false;
    FResult = result.reading;
    const int language = FForm->Language();
    if (result.photo.problem != PhotoFileProblem::None) {
        FResult = {};
        FFailedFile = {{}, result.photo.error, result.photo.problem, result.photo.size};
        FMessage->setText(FileProblemText(result.photo, language));
        FAnnouncer->Announce(FMessage->text());
    } else {
        if (FPhoto.isNull()) {
            FPhoto = result.photo.image;
            FCanvas->SetPhoto(FPhoto);
        }
        if (!result.readerError.isEmpty()) {
            FResult = {};
            FMessage->setText(PhotoTextsIn(language).readerFailed.arg(result.readerError));
            FAnnouncer->Announce(FMessage->text());
        } else if (FResult.status == PhotoStatus::Read) {
            FCandidates = FResult.readings;
            if (FCandidates.size() > kMostAlternatives + 1)
                FCandidates.resize(kMostAlternatives + 1);
            ShowCandidates(); // which says the hint with the reading chosen
            // A new photo's readings take the keyboard, where Up and Down are the list's own and a screen
            // reader says each reading once; a line being placed keeps it.
            if (!FReadAlongLine)
                FChoices->setFocus(Qt::OtherFocusReason);
            const QString advice = AdviceText(FResult, language);
            FAnnouncer->Announce(advice.isEmpty() ? SpokenCandidate(0) : Sentences({SpokenCandidate(0), advice}));
        } else {
            FCanvas->SetReading(FResult.body, {});
            ShowProblem(ReadingProblemText(FResult, language));
        }
    }
    emit PhotoShown();
}

void TPhotoWindow::ShowProblem(const QString& text)
{
    FMessage->setText(text + QStringLiteral("\n") + Hint());
    FAnnouncer->Announce(text);
}

// How to show the reader where the body is: along a line of the user's own, where no body was found at
// all, or where one was found, perhaps in the wrong place.
QString TPhotoWindow::Hint() const
{
    const PhotoTexts& texts = PhotoTextsIn(FForm->Language());
    if (FReadAlongLine)
        return texts.lineReadHint;
    switch (FResult.problem) {
    case PhotoProblem::TooSmall:
    case PhotoProblem::NothingStandsOut:
    case PhotoProblem::MoreThanOne:
    case PhotoProblem::NoBodyShape:
        return texts.noBodyHint;
    default:
        return texts.lineHint;
    }
}

// The keys of line mode are heard as it begins, as they show on the photo.
void TPhotoWindow::TellLineMode(bool on)
{
    if (on)
        FAnnouncer->Announce(PhotoTextsIn(FForm->Language()).lineKeys);
}

void TPhotoWindow::ShowCandidates()
{
    const int chosen = std::max(0, ChosenRow());
    const QSignalBlocker quiet(FChoices);
    FChoices->clear();
    for (std::size_t row = 0; row < FCandidates.size(); ++row) {
        const int at = static_cast<int>(row);
        auto* item = new QListWidgetItem(
            RowLead(at) + PhotoTextsIn(FForm->Language()).colon + CandidateText(FCandidates[row]), FChoices);
        item->setData(Qt::AccessibleTextRole, RowLead(at) + QStringLiteral(", ") + SpokenCandidate(at));
    }
    FChoices->setCurrentRow(std::min(chosen, FChoices->count() - 1));
    FApply->setEnabled(!FCandidates.empty());
    FTurn->setEnabled(!FCandidates.empty());
    FChoices->setMinimumWidth(FChoices->sizeHintForColumn(0) + 2 * FChoices->frameWidth()
        + FChoices->verticalScrollBar()->sizeHint().width());
    FitRows(FChoices, 0, kMostAlternatives + 1);
    KeepOnScreen(); // the rows may have widened the window past the screen's edge
    ShowChosen();
}

void TPhotoWindow::ShowChosen()
{
    const int row = ChosenRow();
    if (row < 0 || row >= static_cast<int>(FCandidates.size()))
        return;
    const PhotoCandidate& candidate = FCandidates[static_cast<std::size_t>(row)];
    const RingReading reading = ReadingOf(candidate.entries, candidate.ringCount);
    // What Ctrl+R said of the reading chosen before is done with; what the photo needs stays.
    const QString advice = AdviceText(FResult, FForm->Language());
    FMessage->setText(advice.isEmpty() ? Hint() : advice + QStringLiteral("\n") + Hint());
    FReading->setText(
        ReadingText(reading, FForm->DecimalSeparator()) + QStringLiteral(" – ") + Unseen(candidate) + Sureness(row));
    ShowRings(candidate);
}

// Ring 1 is at the end the reading starts from; the bands lie in the photo from the body's one end.
void TPhotoWindow::ShowRings(const PhotoCandidate& candidate)
{
    const int language = FForm->Language();
    FRings->clear();
    std::vector<PhotoCanvas::RingMark> marks;
    const std::vector<std::size_t> bands = BandsOfRings(candidate, FResult.bands.size());
    for (std::size_t ring = 0; ring < candidate.colours.size(); ++ring) {
        const std::int32_t colour = candidate.colours[ring];
        auto* item = new QTreeWidgetItem(FRings);
        item->setText(0, QString::number(ring + 1));
        item->setText(1, ColourName(language, colour));
        if (ring < bands.size()) {
            const BandSighting& sighting = FResult.bands[bands[ring]];
            const QColor measured(sighting.measured[0], sighting.measured[1], sighting.measured[2]);
            item->setIcon(2, Swatch(measured));
            item->setData(2, Qt::AccessibleTextRole, measured.name());
            marks.push_back({sighting.centre, static_cast<int>(ring + 1)});
        } else {
            item->setText(2, PhotoTextsIn(language).notSeen);
        }
        const QColor table = TableColour(FForm->Resistance()->FColors[static_cast<std::size_t>(colour)]);
        item->setIcon(3, Swatch(table));
        item->setData(3, Qt::AccessibleTextRole, table.name());
    }
    FCanvas->SetReading(FResult.body, marks);
    FitRows(FRings, FRings->header()->sizeHint().height(), 6);
}

int TPhotoWindow::ChosenRow() const
{
    return FChoices->currentRow();
}

void TPhotoWindow::Choose(int row)
{
    if (row < 0 || row >= FChoices->count())
        return;
    FChoices->setCurrentRow(row);
    FAnnouncer->Announce(RowLead(row) + QStringLiteral(", ") + SpokenCandidate(row));
}

QString TPhotoWindow::RowLead(int row) const
{
    const PhotoTexts& texts = PhotoTextsIn(FForm->Language());
    return row == 0 ? texts.reading : texts.alternative.arg(row);
}

// For the ear: the reading, whether it is sure, then the rings to look for.
QString TPhotoWindow::SpokenCandidate(int row) const
{
    const PhotoCandidate& candidate = FCandidates[static_cast<std::size_t>(row)];
    const RingReading reading = ReadingOf(candidate.entries, candidate.ringCount);
    const int language = FForm->Language();
    QStringList said{SpokenReading(reading, language, FForm->DecimalSeparator())};
    if (!candidate.toleranceSeen)
        said << ForSpeech(PhotoTextsIn(language).toleranceUnseen, language);
    said << Sureness(row);
    return Sentences({said.join(QStringLiteral(", ")), SpokenRings(reading, language)});
}

// The main window takes the reading as one change and says so itself.
void TPhotoWindow::Apply()
{
    const int row = ChosenRow();
    if (FBusy || row < 0 || row >= static_cast<int>(FCandidates.size()))
        return;
    const PhotoCandidate candidate = FCandidates[static_cast<std::size_t>(row)];
    close();
    FForm->activateWindow();
    // Taken once the main window has the keyboard again, so that a screen reader says the change after
    // what it says of the window it returns to, not before; or after a while, should no activation come.
    auto* waiting = new QObject(FForm); // its connections end with it
    auto taken = std::make_shared<bool>(false);
    auto take = [form = FForm, candidate, waiting, taken] {
        if (std::exchange(*taken, true))
            return;
        waiting->deleteLater();
        form->TakeCode(candidate.ringCount, candidate.entries);
    };
    if (FForm->isActiveWindow())
        return take();
    connect(qApp, &QGuiApplication::focusWindowChanged, waiting, [form = FForm, take](QWindow* window) {
        if (window && window == form->windowHandle())
            take();
    });
    QTimer::singleShot(kActivationPatienceMs, waiting, take);
}

// The same rings read from the other end. A reading the list already holds is chosen there; otherwise
// the turned one takes the chosen one's place, as one the reader did not find likely.
void TPhotoWindow::TurnRound()
{
    const int row = ChosenRow();
    if (FBusy || row < 0 || row >= static_cast<int>(FCandidates.size()))
        return;
    const std::optional<PhotoCandidate> turned = TurnedRound(FCandidates[static_cast<std::size_t>(row)]);
    if (!turned) {
        FAnnouncer->Announce(PhotoTextsIn(FForm->Language()).noOtherEnd);
        FMessage->setText(PhotoTextsIn(FForm->Language()).noOtherEnd);
        return;
    }
    const auto same = std::find_if(FCandidates.begin(), FCandidates.end(),
        [&turned](const PhotoCandidate& candidate) { return candidate.colours == turned->colours; });
    if (same != FCandidates.end()) {
        Choose(static_cast<int>(same - FCandidates.begin()));
        return;
    }
    FCandidates[static_cast<std::size_t>(row)] = *turned;
    ShowCandidates();
    Choose(row);
}

void TPhotoWindow::AskForFile(QWidget* over)
{
    const PhotoTexts& texts = PhotoTextsIn(FForm->Language());
    auto* dialog = new QFileDialog(isVisible() ? this : over, texts.openTitle, QString(), texts.openFilter);
    dialog->setObjectName(QStringLiteral("OpenPhoto"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    // Once the dialog has closed: it hands the keyboard back to the window it came from as it closes,
    // and the photo window, shown and activated after that, is to have it.
    connect(dialog, &QFileDialog::fileSelected, this, &TPhotoWindow::OpenFile, Qt::QueuedConnection);
    dialog->open();
}

QString TPhotoWindow::CandidateText(const PhotoCandidate& candidate) const
{
    const int language = FForm->Language();
    QStringList colours;
    for (const std::int32_t colour : candidate.colours)
        colours << ColourName(language, colour);
    if (!candidate.toleranceSeen)
        colours.last() += QStringLiteral(" (%1)").arg(PhotoTextsIn(language).notSeen);
    const RingReading reading = ReadingOf(candidate.entries, candidate.ringCount);
    const int percent = PercentLikely(candidate.confidence);
    const QString likelihood
        = percent > 0 ? PhotoTextsIn(language).likelihood.arg(percent) : PhotoTextsIn(language).belowOnePercent;
    return ReadingText(reading, FForm->DecimalSeparator()) + QStringLiteral(" – ") + colours.join(u' ')
        + QStringLiteral(", ") + likelihood;
}

// Before the sureness, that the tolerance ring was not seen and what the main window will take for it.
QString TPhotoWindow::Unseen(const PhotoCandidate& candidate) const
{
    return candidate.toleranceSeen ? QString() : PhotoTextsIn(FForm->Language()).toleranceUnseen + QStringLiteral(", ");
}

// Only the reader's own likeliest reading can be sure.
QString TPhotoWindow::Sureness(int row) const
{
    const PhotoTexts& texts = PhotoTextsIn(FForm->Language());
    const bool sure = row == 0 && FResult.sure && !FCandidates.empty() && !FResult.readings.empty()
        && FCandidates.front().colours == FResult.readings.front().colours;
    return sure ? texts.sure : texts.pleaseCheck;
}

QString TPhotoWindow::Message() const
{
    return FMessage->text();
}

QString TPhotoWindow::ReadingLine() const
{
    return FReading->text();
}

void TPhotoWindow::Retranslate()
{
    const int language = FForm->Language();
    const PhotoTexts& texts = PhotoTextsIn(language);
    setWindowTitle(texts.title);
    FCanvas->setAccessibleName(texts.photoName);
    FCanvas->setAccessibleDescription(texts.photoHelp);
    FCanvas->setToolTip(WrappedLines({texts.photoHelp}, QFontMetrics(QToolTip::font())));
    FCanvas->SetKeysHelp(texts.photoKeys, texts.lineKeys);
    FRingsLabel->setText(texts.ringsName);
    FRings->setAccessibleName(texts.ringsName);
    FRings->setHeaderLabels({texts.ringColumn, texts.colourColumn, texts.measuredColumn, texts.tableColumn});
    FChoicesLabel->setText(texts.readingsLabel);
    FChoices->setAccessibleName(texts.readingsName);
    const std::pair<QPushButton*, std::pair<QString, QString>> buttons[]
        = {{FOpen, {texts.open, texts.openKeys}}, {FTurn, {texts.turnRound, texts.turnRoundKeys}},
            {FApply, {texts.apply, texts.applyKeys}}, {FClose, {texts.close, texts.closeKeys}}};
    for (const auto& [button, text] : buttons) {
        button->setText(text.first);
        button->setToolTip(text.second); // a screen reader has it as the description
    }
    if (FBusy)
        FMessage->setText(texts.busy);
    else if (!FCandidates.empty())
        ShowCandidates();
    else if (FResult.problem != PhotoProblem::None)
        FMessage->setText(ReadingProblemText(FResult, language) + QStringLiteral("\n") + Hint());
    else if (FFailedFile.problem != PhotoFileProblem::None)
        FMessage->setText(FileProblemText(FFailedFile, language));
}

// The gap the photo window leaves beside the main window.
constexpr int kGapBesideForm = 8;

// A window that grew wider than the room to its right moves left as far as the screen allows; so does one
// placed beside the main window on its left that grew into it, as the rows of a reading widen it.
void TPhotoWindow::KeepOnScreen()
{
    if (!isVisible() || !screen())
        return;
    layout()->activate();
    const QRect room = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    int right = room.right();
    if (FLeftOfForm)
        right = std::min(right, FForm->frameGeometry().left() - kGapBesideForm - 1);
    if (frame.right() > right)
        move(std::max(room.left(), x() - (frame.right() - right)), y());
}

// Beside the main window, on the side with more room, as wide as that room allows down to the window's
// least width; where neither side has room for that, against that side's screen edge, where it covers
// the least of the main window. No larger than the screen allows, its frame included (the main window's
// frame tells how much a frame takes).
void TPhotoWindow::PlaceBesideForm()
{
    if (FPlaced)
        return;
    FPlaced = true;
    const QRect form = FForm->frameGeometry();
    const QSize frame = form.size() - FForm->size();
    const QScreen* screen = FForm->screen();
    const QRect screenRoom = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QRect room = screenRoom.adjusted(0, 0, -frame.width(), -frame.height());
    constexpr int gap = kGapBesideForm;
    const int roomRight = screenRoom.right() - form.right() - gap - frame.width();
    const int roomLeft = form.left() - screenRoom.left() - gap - frame.width();
    const bool right = roomRight >= roomLeft;
    FLeftOfForm = !right;
    const int beside = std::max(right ? roomRight : roomLeft, 0);
    const QSize least = minimumSizeHint().expandedTo(minimumSize());
    const QSize wanted = sizeHint().expandedTo(QSize(520, 600));
    const int width = std::clamp(std::min(wanted.width(), beside), std::min(least.width(), room.width()), room.width());
    const int height = std::clamp(
        std::min(wanted.height(), room.height() * 9 / 10), std::min(least.height(), room.height()), room.height());
    resize(width, height);
    int x = right ? form.right() + 1 + gap : form.left() - gap - frame.width() - width;
    x = std::clamp(x, room.left(), std::max(room.left(), room.right() - width));
    const int y = std::clamp(form.top(), room.top(), std::max(room.top(), room.bottom() - height));
    move(x, y);
}
