#pragma once
// Small builders the lock screens share.

#include <kokit/framework/Text.h>

#include <string>

namespace kokit::parts {

/// A text that lets presses through, named and placed on parent.
fw::TText* MakeText(fw::TComponent* owner, fw::TFmxObject* parent, const std::string& name,
                    const std::string& text, float fontSize, fw::TAlphaColor color);

/// Makes a text a link: it takes presses and shows hover while the pointer is over it.
void MakeLink(fw::TText& text, fw::TAlphaColor color, fw::TAlphaColor hoverColor);

} // namespace kokit::parts
