# cmake -DSOURCE=<demo folder> -DTARGET=<program folder> -P CopyDemoData.cmake
foreach(folder ProgData Formulare Projekte Resource)
  if(IS_DIRECTORY ${SOURCE}/${folder})
    file(COPY ${SOURCE}/${folder} DESTINATION ${TARGET})
  endif()
endforeach()
