// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Another program on the same desktop, as a file manager or an image viewer is, for the real-window tests:
//   desktop_peer drag FILE   a small window titled "Peer"; pressing on it and moving drags FILE away as a
//                            file manager does; it stays until it is closed, since the target of a drop
//                            asks for the data after the drag has ended
//   desktop_peer copy FILE   copies the image in FILE to the clipboard, then shows the window "Peer" and
//                            stays, as the clipboard's owner, until it is closed
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>

#include <cstdio>
#include <utility>

namespace {

class DragSource : public QWidget {
public:
    explicit DragSource(QString file)
        : FFile(std::move(file))
    { }

protected:
    void mousePressEvent(QMouseEvent* event) override { FPressedAt = event->position().toPoint(); }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!(event->buttons() & Qt::LeftButton)
            || (event->position().toPoint() - FPressedAt).manhattanLength() < QApplication::startDragDistance())
            return;
        auto* file = new QMimeData;
        file->setUrls({QUrl::fromLocalFile(FFile)});
        auto* drag = new QDrag(this);
        drag->setMimeData(file);
        drag->exec(Qt::CopyAction);
    }

private:
    QString FFile;
    QPoint FPressedAt;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3 || (arguments[1] != "drag" && arguments[1] != "copy")) {
        std::fprintf(stderr, "usage: desktop_peer drag|copy FILE\n");
        return 2;
    }
    const QString file = arguments[2];
    QWidget plain;
    DragSource source(file);
    QWidget& window = arguments[1] == "drag" ? static_cast<QWidget&>(source) : plain;
    if (arguments[1] == "copy") {
        const QImage image(file);
        if (image.isNull()) {
            std::fprintf(stderr, "desktop_peer: %s is no image\n", qPrintable(file));
            return 2;
        }
        QApplication::clipboard()->setImage(image);
    }
    window.setWindowTitle(QStringLiteral("Peer"));
    window.setGeometry(600, 500, 160, 120);
    window.show();
    return QApplication::exec();
}
