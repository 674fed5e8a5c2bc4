#pragma once
// The login window's steps as a desk takes them (README): sign in as the
// administrator of the delivered file, go to work or not, log out. Each
// window is closed and freed when its step is done.

namespace loginSteps {

// Signs "admin" / "1234" in; `goToWork` presses Entrance as well.
void signInAsAdministrator(bool goToWork);
// Presses Logout in a new login window.
void logOut();

}  // namespace loginSteps
