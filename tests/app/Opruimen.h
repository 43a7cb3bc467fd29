#pragma once

#include <QCoreApplication>
#include <QEvent>

// Deletes what was handed to deleteLater: the windows a test closed, with their controls.
inline void RuimOp()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
