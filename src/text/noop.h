// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Marks a text for the translators' tool where Qt's own marker is not at hand: the text
// itself, looked up later with text::translate.

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, source) source
#endif
