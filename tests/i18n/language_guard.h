// SPDX-License-Identifier: GPL-3.0-or-later
// Speaks a language for the length of a test, then English again.
#pragma once

#include "platform/language.h"

#include <gtest/gtest.h>
#include <QLocale>

class LanguageGuard {
public:
    explicit LanguageGuard(const QString& code) {
        EXPECT_TRUE(language::install(code)) << code.toStdString();
    }
    ~LanguageGuard() { language::install(language::kEnglish); }
    LanguageGuard(const LanguageGuard&) = delete;
    LanguageGuard& operator=(const LanguageGuard&) = delete;
};
