# Tests of the serial port and its capture, the meter link and the link window.
kvr_add_test(NAME test_meter_link SOURCES test_meter_link.cpp LinkFakes.h LIBS kvr_meter kvr_testsupport)
kvr_add_test(NAME test_capturing_port SOURCES test_capturing_port.cpp LinkFakes.h LIBS kvr_meter kvr_testsupport)
kvr_add_test(NAME test_serial_port SOURCES test_serial_port.cpp PtyPair.h LIBS kvr_meter kvr_settings kvr_testsupport)
kvr_add_test(NAME test_link_window SOURCES test_link_window.cpp LinkFakes.h LIBS kvr_meter_widgets kvr_testsupport)
kvr_add_test(NAME test_meter_download SOURCES test_meter_download.cpp LinkFakes.h LIBS kvr_meter kvr_testsupport)
kvr_add_test(NAME test_download_type_dialog SOURCES test_download_type_dialog.cpp LIBS kvr_meter_widgets kvr_testsupport)
# Over a real pseudo-terminal with the virtual meter at the line rate.
kvr_add_test(NAME test_download_end_to_end SOURCES test_download_end_to_end.cpp VirtualMeterProcess.h WireRelay.h
             LIBS kvr_meter_widgets kvr_document kvr_testsupport Qt6::SerialPort TIMEOUT 300)
if(TARGET kelvora-metersim)
  add_dependencies(test_download_end_to_end kelvora-metersim)
endif()
