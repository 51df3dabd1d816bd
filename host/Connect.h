#pragma once
// The add-in object the host loads: ProgId "TavoxStat.Connect". Connection keeps
// the host and the action text of the add-in's controls; start-up finds the
// add-in folder and the user's folder of settings, takes the UI language (the one
// the host asks for this session, else the user's setting) and, on a host newer than version 9,
// builds the history button and the menu; disconnection removes them and lets
// the host go. The object keeps no state: all it sets lives in the shared globals.

#include <string>

#include "platform/addin/addin.h"

namespace TavoxStat {

inline constexpr const char* kProgId = "TavoxStat.Connect";
inline constexpr const char* kFriendlyName = "TavoxStat";
inline constexpr const char* kDescription = "Tavo Statistics Add-in";
inline constexpr int kLoadBehavior = 3;
// The add-in's own name and version, shown by the about box.
inline constexpr const char* kAddinVersionText = "Tavo Statistics Add-in 1.0";

class Connect : public platform::addin::AddIn {
 public:
  void OnConnection(platform::addin::HostApplication& Application, platform::addin::ConnectMode ConnectMode,
                    const platform::addin::AddInInfo& AddInInst) override {
    AddinInstance_OnConnection(Application, ConnectMode, AddInInst);
  }
  void OnDisconnection(platform::addin::DisconnectMode RemoveMode) override {
    AddinInstance_OnDisconnection(RemoveMode);
  }
  void OnStartupComplete() override { AddinInstance_OnStartupComplete(); }

  void AddinInstance_OnConnection(platform::addin::HostApplication& Application,
                                  platform::addin::ConnectMode ConnectMode,
                                  const platform::addin::AddInInfo& AddInInst);
  void AddinInstance_OnStartupComplete();
  void AddinInstance_OnDisconnection(platform::addin::DisconnectMode RemoveMode);
};

// Application.Version as the connected host reports it ("" when not connected).
std::string HostVersion();

}  // namespace TavoxStat
