# cmake -DSOURCE=<demo folder> -DTARGET=<program folder> -P CopyDemoData.cmake
foreach(folder ProgData Formulare Projekte Resource PlugIns)
  if(IS_DIRECTORY ${SOURCE}/${folder})
    file(COPY ${SOURCE}/${folder} DESTINATION ${TARGET})
  endif()
endforeach()
