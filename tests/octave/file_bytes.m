% FILE_BYTES  The bytes of a file, as a row of uint8.
%   bytes = file_bytes(name) fails when the file cannot be read.
function bytes = file_bytes(name)
  fid = fopen(name, 'r');
  assert(fid >= 0, 'cannot read %s', name);
  bytes = fread(fid, Inf, 'uint8=>uint8')';
  fclose(fid);
end
