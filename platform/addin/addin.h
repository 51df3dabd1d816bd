#pragma once
// The add-in interface of the host: what the host hands an add-in and the events it
// calls on it, in the manner of the classic extensibility interface. An add-in is
// a shared library exporting three C entry points (see kCreateEntry and its
// neighbours); the host creates the add-in object through the first and then calls
// OnConnection, OnStartupComplete and, when it unloads the add-in, OnDisconnection.

#include <filesystem>
#include <functional>
#include <string>

namespace platform::sheet {
class Application;
class Workbook;
}
namespace platform::cmdbars {
class CommandBars;
}

namespace platform::addin {

// The host as an add-in reaches it: the application object with its workbooks,
// the command bars, and the host's own properties.
struct HostApplication {
  sheet::Application* application = nullptr;
  cmdbars::CommandBars* commandBars = nullptr;
  // Application.Version, the text the host reports ("11.0").
  std::string version = "11.0";
  // Application.Path, the host's program folder.
  std::filesystem::path path;
  // The UI language (an LCID, 1033 or 2052) the front end asks its add-ins to take for this
  // session in place of their own setting, which stays as it is (the runner's --lang); 0:
  // the add-in's own setting.
  int language = 0;
  // Workbooks.Open(file, ReadOnly), Workbooks.Add(template) and Workbook.SaveAs as the front
  // end does them: the workbook opened or added becomes the active one. Empty where the
  // front end has no files.
  std::function<sheet::Workbook&(const std::filesystem::path& file, bool readOnly)> openWorkbook;
  std::function<sheet::Workbook&(const std::filesystem::path& templateFile)> addWorkbookFromTemplate;
  std::function<void(sheet::Workbook& book, const std::filesystem::path& file, int fileFormat, bool createBackup)>
      saveWorkbookAs;
};

// The host's object for one add-in (AddInInst): what the registry says of it and
// where its library lies.
struct AddInInfo {
  std::string progId;
  std::string description;
  std::string friendlyName;
  std::filesystem::path library;
  // The add-in's own folder: the folder of its library.
  std::filesystem::path folder;
};

// Why the host connects (ext_ConnectMode).
enum class ConnectMode { AfterStartup = 0, Startup = 1, External = 2, CommandLine = 3 };
// Why the host disconnects (ext_DisconnectMode).
enum class DisconnectMode { HostShutdown = 0, UserClosed = 1 };

// The events the host raises on an add-in, in slot order. An add-in object is
// made by its library's create entry point and deleted by the host before it
// unloads the library.
class AddIn {
 public:
  virtual ~AddIn() = default;
  virtual void OnConnection(HostApplication& application, ConnectMode mode, const AddInInfo& addInInst) = 0;
  virtual void OnDisconnection(DisconnectMode mode) = 0;
  virtual void OnAddInsUpdate() {}
  virtual void OnStartupComplete() = 0;
  virtual void OnBeginShutdown() {}
};

// The C entry points of an add-in library.
// AddIn* tavo_addin_create(void): a new add-in object.
inline constexpr const char* kCreateEntry = "tavo_addin_create";
// int tavo_addin_register(const char* registryFile): records the add-in in the
// host's registry (the default registry when null); 0 on success.
inline constexpr const char* kRegisterEntry = "tavo_addin_register";
// int tavo_addin_unregister(const char* registryFile): removes that record.
inline constexpr const char* kUnregisterEntry = "tavo_addin_unregister";

using CreateFunction = AddIn* (*)();
using RegisterFunction = int (*)(const char* registryFile);

}  // namespace platform::addin
