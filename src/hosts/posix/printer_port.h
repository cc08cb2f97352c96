// Printer port 0 of a PC on a POSIX system: the bytes the program prints are appended to a
// file (VEXA.PRN in the current directory unless the user names another), and the status
// byte the port reports is one the user sets, so that a printer that is off line, out of
// paper or failing can be shown.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vexa::posix {

inline constexpr const char* kDefaultPrinterFile = "VEXA.PRN";
inline constexpr uint8_t kDefaultPrinterStatus = 0x90;  // not busy, selected: ready

struct PrinterOptions {
  std::string file = kDefaultPrinterFile;
  uint8_t status = kDefaultPrinterStatus;
  // Numbers (counted from 1 over the run) of bytes that time out once instead of printing.
  std::vector<long> faults;
};

class PrinterPort {
 public:
  explicit PrinterPort(PrinterOptions options = {});
  ~PrinterPort();
  PrinterPort(const PrinterPort&) = delete;
  PrinterPort& operator=(const PrinterPort&) = delete;

  // Prints one byte and returns the status after it. A printer that reports time-out, an I/O
  // error or paper out, or that is not selected, takes nothing; a byte that cannot be
  // written to the file gives the I/O error bit.
  uint8_t print(uint8_t byte);
  uint8_t status() const { return options_.status; }
  void set_status(uint8_t status) { options_.status = status; }
  void set_options(PrinterOptions options);

 private:
  bool open_file();

  PrinterOptions options_;
  int fd_ = -1;
  long offered_ = 0;  // bytes the program has tried to print
};

// Parses a status byte written as two hexadecimal digits ("90", "b0"); false otherwise.
bool parse_printer_status(const std::string& text, uint8_t* status);

}  // namespace vexa::posix
