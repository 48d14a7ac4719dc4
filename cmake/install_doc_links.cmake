# Run at install time, after the documents and examples are installed: the guides in
# docs/ link the examples as ../examples/ (docs/ and examples/ are side by side in the
# source tree), while the examples are installed in the documents' own folder. Each
# installed page of the documents' folder and of its reference/ folder gets those links
# pointed at the installed examples.
set(doc_root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${zolma_doc_dir}")
if(IS_ABSOLUTE "${zolma_doc_dir}")
  set(doc_root "$ENV{DESTDIR}${zolma_doc_dir}")
endif()

# Replaces the link prefix FROM by TO in the installed pages that GLOB finds.
function(point_links_at_examples glob from to)
  file(GLOB pages "${doc_root}/${glob}")
  foreach(page IN LISTS pages)
    file(READ "${page}" text)
    string(REPLACE "${from}" "${to}" new_text "${text}")
    if(NOT new_text STREQUAL text)
      message(STATUS "Linking the installed examples: ${page}")
      file(WRITE "${page}" "${new_text}")
    endif()
  endforeach()
endfunction()

point_links_at_examples("*.md" "](../examples/" "](examples/")
point_links_at_examples("reference/*.md" "](../../examples/" "](../examples/")
