// Plain-text clipboard.
#pragma once

#include <QString>

namespace platform {

void SetClipboardText(const QString& text);
QString ClipboardText();

}  // namespace platform
