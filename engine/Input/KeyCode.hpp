#pragma once
// Keys by their SDL key codes, so a code from the platform and a name here are
// the same number. Keys not named here are still polled by their code:
// GetKeyDown(static_cast<KeyCode>(sdlCode)).
namespace Engine::Input {

enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    // Also the device back button.
    Escape = 27,
    Space = 32,
    Alpha0 = '0',
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A = 'a',
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Delete = 127,
    RightArrow = 0x4000004F,
    LeftArrow = 0x40000050,
    DownArrow = 0x40000051,
    UpArrow = 0x40000052,
};

// The back key: Escape on a keyboard, the back button on a device.
inline constexpr KeyCode BackKey = KeyCode::Escape;

}  // namespace Engine::Input
