// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PhotoWorker.h"

#include <QThread>
#include <QWidget>

#include <vector>

class PhotoCanvas;
class TAnnouncer;
class TForm1;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;

/// The photo window: a photo of a resistor as read, the rings found with their colours as measured and
/// as the colour table has them, the reading with whether it is sure, and up to three alternatives.
/// Up, Down and 1 to 3 choose a reading and Return takes it into the main window and closes, wherever the
/// keyboard is but on a photo in line mode; Ctrl+R reads the rings from the other end; Esc closes without
/// a change. It speaks the main window's language and closes with it.
class TPhotoWindow : public QWidget {
    Q_OBJECT

public:
    explicit TPhotoWindow(TForm1* form);
    ~TPhotoWindow() override;
    TPhotoWindow(const TPhotoWindow&) = delete;
    TPhotoWindow& operator=(const TPhotoWindow&) = delete;

    /// Shows the window and reads the photo in the file; a photo shown so far gives way.
    void OpenFile(const QString& path);
    /// The same for an image at hand, pasted say.
    void OpenImage(const QImage& image);
    /// Asks for a photo file with the file dialog, over this window when it shows, else over `over`.
    void AskForFile(QWidget* over);

    /// A photo is being read.
    bool IsBusy() const { return FBusy; }
    /// The readings offered, the first the reader's likeliest; the one chosen.
    const std::vector<PhotoCandidate>& Candidates() const { return FCandidates; }
    int ChosenRow() const;
    /// What the window says besides the reading: why nothing was read, or that a photo is being read.
    QString Message() const;
    /// What it says of the reading chosen: the value, and "sure" or "please check".
    QString ReadingLine() const;
    PhotoCanvas* Canvas() const { return FCanvas; }
    TAnnouncer* Announcer() const { return FAnnouncer; }

signals:
    /// A photo was read, or found unreadable; the window shows the outcome.
    void PhotoShown();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void BindKeys();
    bool ChooseByArrow(const QKeyEvent* event);
    void Start(PhotoJob job);
    void Finished(const PhotoResult& result);
    void ShowProblem(const QString& text);
    void ShowCandidates();
    void ShowChosen();
    void ShowRings(const PhotoCandidate& candidate);
    void Choose(int row);
    void Apply();
    void TurnRound();
    void Retranslate();
    void PlaceBesideForm();
    void KeepOnScreen();
    void TellLineMode(bool on);
    QString Hint() const;
    QString CandidateText(const PhotoCandidate& candidate) const;
    QString RowLead(int row) const;
    QString SpokenCandidate(int row) const;
    QString Sureness(int row) const;
    QString Unseen(const PhotoCandidate& candidate) const;

    TForm1* FForm;
    PhotoCanvas* FCanvas = nullptr;
    QLabel* FMessage = nullptr;
    QLabel* FRingsLabel = nullptr;
    QTreeWidget* FRings = nullptr;
    QLabel* FReading = nullptr;
    QLabel* FChoicesLabel = nullptr;
    QListWidget* FChoices = nullptr;
    QPushButton* FOpen = nullptr;
    QPushButton* FTurn = nullptr;
    QPushButton* FApply = nullptr;
    QPushButton* FClose = nullptr;
    TAnnouncer* FAnnouncer = nullptr;

    QThread FThread;
    PhotoWorker* FWorker;
    int FJob = 0;
    bool FBusy = false;
    bool FPlaced = false;
    bool FLeftOfForm = false; // placed beside the main window on its left
    bool FReadAlongLine = false; // the reading shown is along the user's own line
    QImage FPhoto;
    PhotoReading FResult;
    std::vector<PhotoCandidate> FCandidates; // as read, or turned round by the user
    LoadedPhoto FFailedFile; // the file that could not be had, without its image
};
