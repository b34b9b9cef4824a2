// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Drives the main window as a user would: lists are chosen from their opened popups, the value box
// is typed into, modal boxes are read and closed.

#include "TForm1.h"
#include "TFormSpeaker.h"
#include "TResistance.h"
#include "TToolkitTexts.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <memory>

inline QChar TestSeparator()
{
    const QByteArray separator = qgetenv("ZINTABEL_TEST_SEPARATOR");
    return separator.isEmpty() ? QChar(u',') : QChar(separator.front());
}

/// A text written with "," as the decimal separator, in the separator of this run. A comma before a
/// digit is a decimal separator; one before a space is prose ("E96, E24").
inline QString Local(QString withComma)
{
    static const QRegularExpression decimalComma(QStringLiteral(",(?=\\d)"));
    return withComma.replace(decimalComma, TestSeparator());
}

/// A text with its no-break spaces as plain ones, for comparing what it says rather than where it may
/// break.
inline QString Plain(QString text)
{
    return text.replace(u'\u00a0', u' ');
}

/// A tooltip's text as one line: its lines, and the pieces its long lines are broken into, joined by
/// spaces; no-break spaces as plain ones.
inline QString Flat(QString text)
{
    return Plain(text.replace(u'\n', u' '));
}

/// How long a window may take to show or become active: the Windows build runs these tests under Wine,
/// where that goes through a real window system, on a machine that may be loaded.
constexpr int kWindowPatience = 30000;

class FormDriver {
public:
    FormDriver()
        : form(std::make_unique<TForm1>())
        , speaker(new TFormSpeaker(form.get()))
    {
        new TToolkitTexts(form.get());
        QAccessible::setActive(true); // as when a screen reader listens
        form->show();
    }

    /// Whether the window became the active one, with the keyboard focus in its value box.
    [[nodiscard]] bool WaitUntilActive() const { return QTest::qWaitForWindowActive(form.get(), kWindowPatience); }

    template <class T> T* Child(const char* name) const { return form->findChild<T*>(QString::fromLatin1(name)); }
    QComboBox* List(const char* name) const { return Child<QComboBox>(name); }
    QLineEdit* ValueBox() const { return Child<QLineEdit>("InpValue"); }
    QString Readout() const { return Child<QLabel>("OutValues")->text(); }
    TResistance* Resistance() const { return form->findChild<TResistance*>(); }

    /// Clicks the list open, points at the entry and confirms it with Return, as the user does; the list
    /// reports it as activated. (A click on the entry right after opening counts as the opening click's
    /// release and is ignored, so the entry is confirmed from the keyboard.)
    void Choose(const char* list, int index) const
    {
        QComboBox* box = List(list);
        QTest::mouseClick(box, Qt::LeftButton);
        QAbstractItemView* view = box->view();
        QVERIFY2(QTest::qWaitForWindowExposed(view->window(), kWindowPatience), list);
        view->setCurrentIndex(view->model()->index(index, 0));
        QTest::keyClick(view, Qt::Key_Return);
    }

    /// Replaces the text of the value box by typing, one key at a time, without confirming it.
    void Type(const QString& text) const
    {
        QLineEdit* box = ValueBox();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

    void ClickStripe(int band, Qt::MouseButton button = Qt::LeftButton) const
    {
        QTest::mouseClick(Resistance()->Stripe(band), button);
    }

    /// A tooltip of the window as it would show now: the readout's, the value box's and the turn-round
    /// button's are written when they show.
    QString ToolTip(const QWidget* widget) const
    {
        form->DescribeValue();
        return widget->toolTip();
    }

    std::unique_ptr<TForm1> form;
    TFormSpeaker* speaker; // owned by the window
};

/// A test of the window: each test function gets a new window, shown and active.
class FormTestCase : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<FormDriver> ui;

private slots:
    void init()
    {
        ui = std::make_unique<FormDriver>();
        QVERIFY2(ui->WaitUntilActive(), "the window did not become active");
    }
    void cleanup() { ui.reset(); }
};

/// Closes every modal box that opens while it lives, remembering what each said.
class ModalBoxCloser : public QObject {
public:
    struct Seen {
        QString title;
        QString text;
        QMessageBox::Icon icon;
    };

    ModalBoxCloser()
    {
        connect(&FTimer, &QTimer::timeout, this, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seen.push_back({box->windowTitle(), box->text(), box->icon()});
                QTest::keyClick(box, Qt::Key_Escape);
            }
        });
        FTimer.start(5);
    }

    QList<Seen> seen;

private:
    QTimer FTimer;
};
