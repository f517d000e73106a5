/*
 * Builds the settings page as a tree of pieces and wires it to one `SettingsViewModel`.
 * `BuildSettingsScreens` passes `SettingsPage` on as a layout function, which puts four sections
 * and the version label into a scroll view. The sections bind their widgets into the struct that
 * `Wiring()` returns, and presses go to the view model or to a component on the toggle itself. The
 * helpers from `Section` to `SignInToggle` give the rows their common look, so a change to one of
 * them shows in several sections.
 */
#include "content/screens/SettingsScreen.h"

#include "content/kit/AvatarPiece.h"
#include "content/kit/Kit.h"
#include "content/screens/DebugTools.h"
#include "content/screens/SettingsPopups.h"
#include "engine/device/Device.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "online/signin/SignInWithApple.h"
#include "online/signin/SignInWithGoogle.h"
#include "ui/avatars/AvatarDisplay.h"
#include "ui/settings/SettingsToggleButton.h"
#include "ui/settings/SettingsViewModel.h"
#include "ui/settings/SoundToggleButton.h"

namespace Halvex {
namespace {

using namespace Kit;

constexpr char AboutPage[] = "https://halvex.example/about";
// Size of the control at the right end of a row. The height is also handed to the footer's grid,
// so the two large buttons match the rows above them.
constexpr float ControlWidth = 330;
constexpr float ControlHeight = 128;
constexpr Color PageColor = Color::Hex(0x6C8CFF);

Piece Section(Pieces rows) {
    return Panel(std::move(rows)).Padding({32, 26}).Gap(14);
}

// Sets the control's size here, so callers pass switches and buttons without one and their edges
// line up. The label flexes into the width left between the 96-unit icon tile and the 330-unit
// control.
Piece Entry(const std::string& icon, Color color, Words label, Piece control) {
    return Row({
        Stack({Icon(icon, 60)}).Size(96).Backed(color, 28),
        Label(std::move(label)).FontSize(48).Aligned(Align::Left).Flex(),
        control.Size(ControlWidth, ControlHeight),
    });
}

// The layout keeps copies of the two term pointers, not of their text, so pass string literals or
// other storage that outlives the piece. `name` is a string and is copied whole.
Piece Toggle(std::string name, const char* onTerm, const char* offTerm, Color offColor) {
    const auto layout = [=](SettingsToggleButton& toggle) {
        auto& fields = toggle.Wiring();
        // This replaces the whole struct: members not listed return to their defaults. Keep it
        // ahead of the binds below, whose targets are in the same struct and would otherwise be
        // wiped.
        fields = {._on = Theme::Green,
                  ._off = offColor,
                  ._error = Theme::Red,
                  ._onKey = onTerm,
                  ._offKey = offTerm,
                  ._errorKey = "error"};
        // The button is drawn in its off state from the start, with `offColor` and the off term,
        // so it matches the fields before the toggle changes anything.
        return SlabButton(name, offColor, {Heading(Term(offTerm), 46)})
            .Bind(fields._button)
            .Bind(fields._textLocalize)
            .Bind(fields._image);
    };
    return Compose<SettingsToggleButton>(layout).Named(name);
}

// Connects the button to the toggle on the same object. Whatever a section wants to happen on top
// of that is added by chaining on the result, as the sound row does.
Piece Switch(std::string name) {
    return Toggle(std::move(name), "settings-on", "settings-off", Theme::Grey).Do([](SceneObject& object) {
        object.Get<Button>()->OnPressed.Subscribe(object.Get<SettingsToggleButton>(), &SettingsToggleButton::OnPressed);
    });
}

// Unlike `Switch`, this subscribes nothing to the button. The caller decides who hears the press:
// the view model for Facebook, a separate sign-in component for Google.
Piece SignInToggle(std::string name) {
    return Toggle(std::move(name), "settings-connected", "settings-connect", Theme::Blue);
}

Piece PlayerSection(SettingsViewModel& screen) {
    auto& fields = screen.Wiring();
    const Piece identity = Column({
        Label().FontSize(58).Aligned(Align::Left).Bind(fields._displayNameText),
        Caption().FontSize(28).Aligned(Align::Left).Bind(fields._localizedPlayerIDTag),
        Label().FontSize(32).Aligned(Align::Left).Bind(fields._playerID),
    });
    // Of the two icon buttons just the rename one joins `_onlineFeatureButtons`. That field
    // collects buttons from several sections: the Facebook and Google toggles and account deletion
    // are bound to it as well.
    return Section({
        Caption(Term("settings-profile")).Bind(fields._profileArea),
        Row({
            Avatar(170).Bind(fields._avatarDisplay),
            identity.Gap(0).Flex(),
            IconButton("CopyID", "copy").OnPress(screen, &SettingsViewModel::CopyIDToClipboard),
            IconButton("ChangeName", "edit", Theme::Orange)
                .OnPress(screen, &SettingsViewModel::OnChangeName)
                .Bind(fields._onlineFeatureButtons),
        }),
    });
}

Piece GameSection(SettingsViewModel& screen) {
    auto& fields = screen.Wiring();
    // Needs the object's toggle to exist already, because `SoundToggleButton` is built from it.
    // That is why it is chained after `Switch`.
    const auto followSound = [](SceneObject& object) {
        object.Add<SoundToggleButton>({object.Get<SettingsToggleButton>()});
    };
    const Piece language =
        SlabButton("Language", Theme::Blue, {Picture().Size(88).Bind(fields._flagImage), Icon("down", 48)});
    // The music row is hidden but still built and bound, so `_musicButton` is filled like the
    // fields of the visible rows.
    return Section({
        Entry("sound", Theme::Orange, Term("settings-sound"),
              Switch("Sound").Do(followSound).Bind(fields._sfxAndMusicButton)),
        Entry("music", Theme::Red, Term("settings-music"), Switch("Music").Bind(fields._musicButton)).Hidden(),
        Entry("vibration", Theme::Purple, Term("settings-vibration"),
              Switch("Vibration").Bind(fields._vibrationButton)),
        Entry("globe", Theme::Blue, Term("settings-language"),
              language.OnPress(screen, &SettingsViewModel::OnChangeLanguageButton)),
    });
}

Piece AccountSection(SettingsViewModel& screen) {
    auto& fields = screen.Wiring();
    const Piece facebook = SignInToggle("Facebook").OnPress(screen, &SettingsViewModel::PressedConnectWithFacebook);
    // The callback holds `fields` by reference and runs after this function has returned, so the
    // view model must still be alive when the object is built.
    const Piece google = SignInToggle("Google").Do([&fields](SceneObject& object) {
        // The sign-in component sits on a child object of the toggle and receives the toggle as
        // its argument. The field has to be set before the next statement, which takes the
        // subscriber from it.
        fields._googleSignIn = object.AddChild("SignIn").Add<SignInWithGoogle>({object.Get<SettingsToggleButton>()});
        object.Get<Button>()->OnPressed.Subscribe(fields._googleSignIn.Get(),
                                                  &SignInWithGoogle::OnGoogleSignInButtonClicked);
    });
    const Piece apple = SignInToggle("Apple").With<SignInWithApple>().Bind(fields._appleSignIn);
    // The service names are plain text, while the other labels go through `Term`. Both invite rows
    // start hidden and are bound twice: the switch to its own field and the whole row to
    // `_onlineFeatureContainers`, so that label and switch can be shown together.
    return Section({
        Entry("friends", Theme::Mist, "Facebook",
              facebook.Bind(fields._facebookToggle).Bind(fields._onlineFeatureButtons)),
        Entry("trophy", Theme::Mist, "Google Play Games",
              google.Bind(fields._googlePlayToggle).Bind(fields._onlineFeatureButtons)),
        Entry("account", Theme::Ink, "Apple", apple.Bind(fields._appleToggle)),
        Entry("add-friend", Theme::Blue, Term("settings-friend-invites"),
              Switch("FriendInvites").Bind(fields._friendInvites))
            .Hidden()
            .Bind(fields._onlineFeatureContainers),
        Entry("clan", Theme::Orange, Term("settings-clan-invites"), Switch("ClanInvites").Bind(fields._clanInvites))
            .Hidden()
            .Bind(fields._onlineFeatureContainers),
    });
}

Piece Footer(SettingsViewModel& screen) {
    const Piece about = SlabButton("About", Theme::Blue, {Icon("info", 56), Heading(Term("settings-about"), 42)});
    const Piece deletion =
        SlabButton("DeleteAccount", Theme::Red, {Icon("trash", 56), Heading(Term("delete-account"), 42)});
    return Grid(
        2, ControlHeight,
        {
            about.OnPress(screen, &SettingsViewModel::OnAboutButton),
            deletion.OnPress(screen, &SettingsViewModel::OnDeleteAccount).Bind(screen.Wiring()._onlineFeatureButtons),
        });
}

Piece SettingsPage(SettingsViewModel& screen) {
    auto& fields = screen.Wiring();
    // Set while the page is laid out, so the address is in the view model before the About button
    // can be pressed.
    fields._aboutPage = AboutPage;
    const Piece number = Label("v" + Device::AppVersion()).FontSize(30).Tint(Theme::Mist);
    // The number is small text, so the stack around it is given the height of a touch target, and
    // it is this whole stack that opens the debug panel.
    const Piece version = OpensDebugPanel(Stack({number}).Named("Version").Height(Theme::TouchSize));
    const Piece sections =
        Scroll({PlayerSection(screen), GameSection(screen), AccountSection(screen), Footer(screen), version});
    const Piece back = IconButton("Back", "back").OnPress(screen, &SettingsViewModel::BackButtonPressed);
    // The scrim and the back button start hidden and are bound, which leaves it to the view model
    // to show them. The back button comes last in the stack, after the page that fills it.
    return Stack({
        Scrim().Hidden().Bind(fields._backgroundImage),
        TabPage(Heading(Term("settings"), 76), {sections.Gap(36).Flex().Bind(fields._scrollRect)}, PageColor).Fill(),
        back.At(Align::BottomLeft, {Theme::Margin, Theme::Margin}).Hidden().Bind(fields._backFromSettingsButton),
    });
}

}  // namespace

// Puts the settings screen in front of its popups, then gives up the list to `AddScreens`.
// `SettingsPage` is passed as a function, not called here.
void BuildSettingsScreens(SceneObject& scene) {
    Pieces screens = SettingsPopups();
    screens.insert(screens.begin(), Screen<SettingsViewModel>(SettingsPage));
    AddScreens(scene, std::move(screens));
}

}  // namespace Halvex
