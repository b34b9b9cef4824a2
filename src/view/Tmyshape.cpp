#include "Tmyshape.h"

TMyShape::TMyShape(QWidget* owner)
    : TShape(owner)
{ }
