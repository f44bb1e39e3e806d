/*
 * Finds its button when started and hands the bound URL to the platform on each click.
 */
#include "ui/forms/ShortcutWebButton.h"

#include "engine/platform/Platform.h"
#include "engine/widgets/Button.h"
#include "frame/helpers/Mathu.h"

void ShortcutWebButton::OnStarted() {
    button = GetNode().GetInChildren<engine::Button>();
    Mathu::AddButton(button, {this, &ShortcutWebButton::OnClick});
}

void ShortcutWebButton::OnClick() {
    engine::Platform::OpenUrl(URL);
}
