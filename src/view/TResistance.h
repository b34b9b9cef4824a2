// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TResistanceModel.h"
#include "TTurnButton.h"
#include "Tmyshape.h"

#include <QPixmap>
#include <QWidget>

#include <array>

class QAction;
class QMenu;
struct QMetaObject;

/// The resistor on the main window: body, leads and lettering, six ring stripes laid out for 4, 5 or 6
/// rings in the colours of their entries, the direct handling of each ring (its menu, a left press
/// that steps it, a dropped colour shape), and a button that turns the resistor round.
class TResistance : public QWidget, public TResistanceModel {
    Q_OBJECT

public:
    static constexpr int kWidth = 293;
    static constexpr int kHeight = 80;

    /// Makes `owner` its parent and places itself at (`left`, `top`).
    TResistance(QWidget* owner, int left, int top);

    TMyShape* Stripe(int band) const { return FBands[band]; }
    /// The band a stripe shows, or -1 for a shape that is none of the stripes.
    int BandOf(const QObject* stripe) const;
    /// The button that turns the resistor round (`TurnRound`).
    TTurnButton* TurnButton() const { return FTurnButton; }

    // Per-band handlers of the stripes; public so that they can be driven without a real pointer.
    void BandMenuClick(int band, const QAction* item);
    void BandMouseDown(int band, Qt::MouseButton button);
    bool BandDragOver(int band, const QObject* source) const;
    void BandDragDrop(int band, const QObject* source);

protected:
    void paintEvent(QPaintEvent* event) override;

    void ColorStripe(std::int32_t band, Color color) override;
    void LayOutStripes(std::int32_t ringCount) override;
    void RelabelMenus() override;
    void RepaintNow() override;

private:
    void CreateStripes();
    void CreateBandMenus();
    void CreateTurnButton();
    void ShowWhichEnd();
    void StepBand(int band, std::int32_t entry);
    bool IsShape(const QObject* source) const;

    const QPixmap& BodyImage();
    void DrawBody(QPainter& painter) const;
    void DrawLeads(QPainter& painter) const;
    void DrawLettering(QPainter& painter) const;
    static QString LetteringFamily();
    void ColorVisibleStripes();

    std::array<TMyShape*, kBandCount> FBands{};
    TTurnButton* FTurnButton = nullptr;
    const QMetaObject* FShapeClass = nullptr;
    QPixmap FBodyImage;
};
